// The replacement runs as steps, each of which either succeeds or ends it
// with its failure; every failure removes the half-made new file.
#include "dosfiles/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "dosfiles/read_only.h"

namespace dosfiles {

namespace {

constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileBits = 0666;

// Hidden, and marked as unfinished: ".SKIM.CFG.a1B2c3.new".
constexpr char kTemporarySuffix[] = ".new";
constexpr int kTemporarySuffixLength = sizeof kTemporarySuffix - 1;

ReplaceResult failed(ReplaceFailure failure, int error) { return ReplaceResult{failure, error}; }

// The bits that creating a file with open() would give it.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return kNewFileBits & ~mask;
}

// Refusals come before anything is created. `mode` becomes the permission
// bits for the new file: the old file's, or a new file's.
ReplaceResult check_target(const std::string& name, mode_t& mode) {
  struct stat info {};
  if (::stat(name.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      return failed(ReplaceFailure::not_a_file, 0);
    }
    if (is_read_only_mode(info.st_mode)) {
      return failed(ReplaceFailure::read_only_file, 0);
    }
    mode = info.st_mode & kPermissionBits;
  } else if (errno == ENOENT) {
    mode = new_file_mode();
  } else {
    return failed(ReplaceFailure::inspect, errno);
  }
  struct stat dir {};
  if (::stat(".", &dir) != 0) {
    return failed(ReplaceFailure::inspect, errno);
  }
  if (is_read_only_mode(dir.st_mode)) {
    return failed(ReplaceFailure::read_only_directory, 0);
  }
  return {};
}

// Makes the rename itself last across a crash; the replacement has happened
// either way, so a directory that cannot be flushed is no failure.
void sync_directory() {
  const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

bool ReplaceResult::refused() const {
  return failure == ReplaceFailure::not_a_file || failure == ReplaceFailure::read_only_file ||
         failure == ReplaceFailure::read_only_directory;
}

ReplaceResult FileReplacement::begin(const std::string& name) {
  abandon();
  mode_t mode = 0;
  if (ReplaceResult refused = check_target(name, mode); !refused.done()) {
    return refused;
  }
  // mkstemps creates with O_CREAT | O_EXCL and tries other names when one
  // is taken, by a planted link or by what a killed run left.
  std::string pattern = "." + name + ".XXXXXX" + kTemporarySuffix;
  const int fd = ::mkstemps(pattern.data(), kTemporarySuffixLength);
  if (fd < 0) {
    return failed(ReplaceFailure::create, errno);
  }
  target_ = name;
  temporary_ = std::move(pattern);
  fd_ = fd;
  if (::fchmod(fd_, mode) != 0) {
    const int error = errno;
    abandon();
    return failed(ReplaceFailure::create, error);
  }
  return {};
}

ReplaceResult FileReplacement::write(std::span<const std::uint8_t> bytes, std::size_t& written) {
  written = 0;
  while (written < bytes.size()) {
    const ssize_t put = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put <= 0) {
      return failed(ReplaceFailure::write, put < 0 ? errno : ENOSPC);
    }
    written += static_cast<std::size_t>(put);
  }
  return {};
}

ReplaceResult FileReplacement::commit() {
  ReplaceResult result;
  if (::fsync(fd_) != 0) {
    result = failed(ReplaceFailure::sync, errno);
  }
  const int closing = fd_;
  fd_ = -1;
  if (::close(closing) != 0 && result.done()) {
    result = failed(ReplaceFailure::write, errno);
  }
  if (result.done() && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    result = failed(ReplaceFailure::rename, errno);
  }
  if (!result.done()) {
    abandon();
    return result;
  }
  temporary_.clear();
  sync_directory();
  return result;
}

void FileReplacement::abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

ReplaceResult replace_file(const std::string& name, std::span<const std::uint8_t> bytes) {
  FileReplacement replacement;
  if (ReplaceResult result = replacement.begin(name); !result.done()) {
    return result;
  }
  std::size_t written = 0;
  if (ReplaceResult result = replacement.write(bytes, written); !result.done()) {
    return result;
  }
  return replacement.commit();
}

}  // namespace dosfiles
