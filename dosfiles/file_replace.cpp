// The replacement runs as steps, each of which either succeeds or ends it
// with its failure; every failure removes the half-made new file. The file
// replaced is the one the name stands for (link_target.h), in its own
// directory, which is where the new file is made and the one flushed.
#include "dosfiles/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "dosfiles/file_io.h"
#include "dosfiles/link_target.h"
#include "dosfiles/read_only.h"
#include "dosfiles/system_calls.h"
#include "dosfiles/unfinished_files.h"

namespace dosfiles {

namespace {

constexpr mode_t kNewFileBits = 0666;

ReplaceResult failed(ReplaceFailure failure, int error) { return ReplaceResult{failure, error}; }

// The bits that creating a file with open() would give it.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return kNewFileBits & ~mask;
}

// What begin() learns about the file it is to replace.
struct Target {
  std::string path;       // the file the name stands for
  std::string directory;  // its directory, "." for a name of the current one
  std::string leaf;       // its name in that directory
  bool exists = false;
  struct stat info {};
};

ReplaceFailure failure_of(LinkRefusal refusal) {
  switch (refusal) {
    case LinkRefusal::none: return ReplaceFailure::none;
    case LinkRefusal::foreign: return ReplaceFailure::foreign_link;
    case LinkRefusal::dangling: return ReplaceFailure::dangling_link;
    case LinkRefusal::too_long: return ReplaceFailure::link_loop;
    case LinkRefusal::inspect: break;
  }
  return ReplaceFailure::inspect;
}

// Refusals come before anything is created or opened.
ReplaceResult inspect_target(const std::string& name, Target& target) {
  const LinkTarget link = follow_links(name);
  if (!link.followed()) {
    return failed(failure_of(link.refusal), link.error);
  }
  const std::filesystem::path path(link.path);
  target.path = link.path;
  target.directory = path.has_parent_path() ? path.parent_path().string() : ".";
  target.leaf = path.filename().string();
  if (sys::lstat(target.path.c_str(), &target.info) == 0) {
    // A link here is one put in place since the chain was walked.
    if (!S_ISREG(target.info.st_mode)) {
      return failed(ReplaceFailure::not_a_file, 0);
    }
    if (is_read_only_mode(target.info.st_mode)) {
      return failed(ReplaceFailure::read_only_file, 0);
    }
    // The kernel's answer, ACLs included; root's is yes for any file with a
    // write bit. Another error (a read-only file system, say) is left to
    // the calls that follow.
    if (sys::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
      return failed(ReplaceFailure::not_writable, 0);
    }
    target.exists = true;
  } else if (errno != ENOENT) {
    return failed(ReplaceFailure::inspect, errno);
  }
  struct stat dir {};
  if (sys::stat(target.directory.c_str(), &dir) != 0) {
    return failed(ReplaceFailure::inspect, errno);
  }
  if (is_read_only_mode(dir.st_mode)) {
    return failed(ReplaceFailure::read_only_directory, 0);
  }
  return {};
}

// The file itself, for writing over; -1 with errno set when it cannot be
// had (the error of the open or of its look at the file), or EAGAIN when
// what is there now is not the file that was inspected.
int open_in_place(const Target& target) {
  const int fd = sys::open(target.path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  struct stat now {};
  const int error = sys::fstat(fd, &now) != 0                                              ? errno
                    : now.st_dev != target.info.st_dev || now.st_ino != target.info.st_ino ? EAGAIN
                                                                                           : 0;
  if (error != 0) {
    sys::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// What the new file is to be given at the commit: the attributes of `like`,
// else those of the old file, else a new file's mode.
int attributes_for(const Target& target, int like, FileAttributes& attributes) {
  if (like >= 0) {
    return read_attributes(like, attributes);
  }
  if (target.exists) {
    return read_attributes(target.path, target.info, attributes);
  }
  attributes = FileAttributes{};
  attributes.mode = new_file_mode();
  return 0;
}

// Makes the rename itself last across a crash; the replacement has happened
// either way, so a directory that cannot be flushed is no failure.
void sync_directory(const std::string& directory) {
  const int dir = sys::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    sys::fsync(dir);
    sys::close(dir);
  }
}

}  // namespace

ReplaceResult FileReplacement::begin(const std::string& name, int like) {
  abandon();
  Target target;
  if (ReplaceResult refused = inspect_target(name, target); !refused.done()) {
    return refused;
  }
  target_ = target.path;
  directory_ = target.directory;
  // A new file in its place would leave the other names with the old one.
  if (target.exists && target.info.st_nlink > 1) {
    const int fd = open_in_place(target);
    return fd < 0 ? failed(ReplaceFailure::open_in_place, errno) : rewrite_in_place(fd, target.info.st_size);
  }
  if (const int error = attributes_for(target, like, attributes_); error != 0) {
    return failed(ReplaceFailure::inspect, error);
  }
  // mkstemps creates with O_CREAT | O_EXCL, mode 0600, and tries other
  // names when one is taken, by a planted link or by what a killed run left.
  std::string pattern = unfinished_file_pattern(target.directory, target.leaf);
  const int fd = sys::mkstemps(pattern.data(), unfinished_file_suffix_length());
  if (fd < 0) {
    const int error = errno;
    // A sysop may let the door's user write its file but not the directory.
    if (target.exists && (error == EACCES || error == EPERM)) {
      if (const int in_place = open_in_place(target); in_place >= 0) {
        return rewrite_in_place(in_place, target.info.st_size);
      }
    }
    return failed(ReplaceFailure::create, error);
  }
  temporary_ = std::move(pattern);
  fd_ = fd;
  return {};
}

ReplaceResult FileReplacement::rewrite_in_place(int fd, off_t length) {
  fd_ = fd;
  in_place_ = true;
  written_ = 0;
  old_length_ = static_cast<std::uintmax_t>(length);
  reserved_ = old_length_;
  return {};
}

// Room for the file to grow to `length`, taken before any old byte is
// written over, so that a full disk or a file-size limit leaves the old file
// whole. A file system that cannot reserve room (an error other than a want
// of room) is written to all the same.
ReplaceResult FileReplacement::reserve(std::uintmax_t length) {
  if (length <= reserved_) {
    return {};
  }
  const int error = sys::posix_fallocate(fd_, 0, static_cast<off_t>(length));
  if (error == 0) {
    reserved_ = length;
    return {};
  }
  if (!is_room_error(error)) {
    return {};
  }
  // What a partial reservation added goes again.
  [[maybe_unused]] const int cut = sys::ftruncate(fd_, static_cast<off_t>(reserved_));
  return failed(ReplaceFailure::write, error);
}

ReplaceResult FileReplacement::write(std::span<const std::uint8_t> bytes, std::size_t& written) {
  written = 0;
  if (in_place_) {
    if (ReplaceResult room = reserve(written_ + bytes.size()); !room.done()) {
      return room;
    }
  }
  while (written < bytes.size()) {
    const ssize_t put = sys::write(fd_, bytes.data() + written, bytes.size() - written);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put <= 0) {
      return failed(ReplaceFailure::write, put < 0 ? errno : ENOSPC);
    }
    written += static_cast<std::size_t>(put);
    written_ += static_cast<std::size_t>(put);
  }
  return {};
}

ReplaceResult FileReplacement::commit() {
  ReplaceResult result;
  if (in_place_ && sys::ftruncate(fd_, static_cast<off_t>(written_)) != 0) {
    result = failed(ReplaceFailure::write, errno);
  }
  if (result.done() && !in_place_) {
    if (const int error = give_attributes(fd_, attributes_); error != 0) {
      result = failed(ReplaceFailure::attributes, error);
    }
  }
  if (result.done() && sys::fsync(fd_) != 0) {
    result = failed(ReplaceFailure::sync, errno);
  }
  const int closing = fd_;
  fd_ = -1;
  if (sys::close(closing) != 0 && result.done()) {
    result = failed(ReplaceFailure::write, errno);
  }
  if (in_place_) {
    in_place_ = false;
    return result;
  }
  if (result.done() && sys::rename(temporary_.c_str(), target_.c_str()) != 0) {
    result = failed(ReplaceFailure::rename, errno);
  }
  if (!result.done()) {
    abandon();
    return result;
  }
  temporary_.clear();
  sync_directory(directory_);
  return result;
}

void FileReplacement::abandon() {
  if (fd_ >= 0) {
    if (in_place_ && reserved_ > std::max(old_length_, written_)) {
      [[maybe_unused]] const int cut =
          sys::ftruncate(fd_, static_cast<off_t>(std::max(old_length_, written_)));
    }
    sys::close(fd_);
    fd_ = -1;
  }
  in_place_ = false;
  if (!temporary_.empty()) {
    sys::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

}  // namespace dosfiles
