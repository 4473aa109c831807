// The replacement runs as steps, each of which either succeeds or ends the
// save with its failure; until the final rename nothing has touched the old
// file, and every failure removes the half-made new one.
#include "setup/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace skimcfg {

namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPermissionBits = 07777;

SaveResult outcome(const std::string& name, SaveFailure failure, int error) {
  return SaveResult{name, failure, error};
}

// The bits that creating a file with open() would give it.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Refusals come before anything is created. Write bits are looked at rather
// than asking the kernel, because root may write anywhere and a read-only
// SKIM.CFG must stay read-only for root too. `mode` becomes the permission
// bits for the new file: the old file's, or a new file's.
SaveResult check_target(const std::string& name, mode_t& mode) {
  struct stat info {};
  if (::stat(name.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      return outcome(name, SaveFailure::not_a_file, 0);
    }
    if ((info.st_mode & kAnyWrite) == 0) {
      return outcome(name, SaveFailure::read_only_file, 0);
    }
    mode = info.st_mode & kPermissionBits;
  } else if (errno == ENOENT) {
    mode = new_file_mode();
  } else {
    return outcome(name, SaveFailure::inspect, errno);
  }
  struct stat dir {};
  if (::stat(".", &dir) != 0) {
    return outcome(name, SaveFailure::inspect, errno);
  }
  if ((dir.st_mode & kAnyWrite) == 0) {
    return outcome(name, SaveFailure::read_only_directory, 0);
  }
  return outcome(name, SaveFailure::none, 0);
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      if (done == 0) {
        errno = ENOSPC;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

// Makes the rename itself last across a crash; the save has happened either
// way, so a directory that cannot be flushed is no failure.
void sync_directory() {
  const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// The new file's steps after creation; the caller cleans up on failure.
SaveFailure fill_new_file(int& fd, mode_t mode, std::string_view bytes) {
  if (::fchmod(fd, mode) != 0) {
    return SaveFailure::create;
  }
  if (!write_all(fd, bytes)) {
    return SaveFailure::write;
  }
  if (::fsync(fd) != 0) {
    return SaveFailure::sync;
  }
  const int closing = fd;
  fd = -1;
  if (::close(closing) != 0) {
    return SaveFailure::write;
  }
  return SaveFailure::none;
}

}  // namespace

SaveResult replace_file(const std::string& name, std::string_view bytes, int& fd) {
  mode_t mode = 0;
  if (SaveResult refused = check_target(name, mode); !refused.saved()) {
    return refused;
  }
  // mkstemp creates with O_CREAT | O_EXCL: an existing name, a planted
  // symbolic link included, is never opened.
  std::string temp = name + ".XXXXXX";
  std::vector<char> pattern(temp.begin(), temp.end());
  pattern.push_back('\0');
  fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    fd = -1;
    return outcome(name, SaveFailure::create, errno);
  }
  temp.assign(pattern.data());
  SaveFailure failure = fill_new_file(fd, mode, bytes);
  if (failure == SaveFailure::none && ::rename(temp.c_str(), name.c_str()) != 0) {
    failure = SaveFailure::rename;
  }
  if (failure != SaveFailure::none) {
    const int error = errno;
    if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
    ::unlink(temp.c_str());
    return outcome(name, failure, error);
  }
  sync_directory();
  return outcome(name, SaveFailure::none, 0);
}

std::string SaveResult::message() const {
  std::string why;
  switch (failure) {
    case SaveFailure::none: return "SKIMCFG: " + file_name + " saved";
    case SaveFailure::inspect: why = "cannot examine it"; break;
    case SaveFailure::not_a_file: why = "it is not a file"; break;
    case SaveFailure::read_only_file: why = "it is read-only"; break;
    case SaveFailure::read_only_directory: why = "the directory is read-only"; break;
    case SaveFailure::create: why = "cannot create a new file beside it"; break;
    case SaveFailure::write: why = "cannot write the new file"; break;
    case SaveFailure::sync: why = "cannot flush the new file to disk"; break;
    case SaveFailure::rename: why = "cannot put the new file in its place"; break;
  }
  if (error != 0) {
    why += ": ";
    why += std::strerror(error);
  }
  return "SKIMCFG: " + file_name + " not saved: " + why;
}

}  // namespace skimcfg
