/*
 * Carries new content from a temporary file to its real name in a fixed order: Begin opens the
 * temporary, Write may follow several times, Commit ends it. fd_ and temporary_ record what is
 * still pending, and Abandon undoes just that, so it can run at any point, even twice. ReplaceFile
 * goes through the whole sequence and turns errno values into DOS-style codes.
 */
#include "dropfix/replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dropfix/dos_error.h"
#include "dropfix/file_access.h"

namespace dropfix {
namespace {

// Tries a few names: one left behind by a killed run must not block the next.
constexpr int kNameAttempts = 64;

// ExitInfo.BBS in process 812 at attempt 0 gives ".ExitInfo.BBS.812-0.new". The dot goes before
// the whole string, so the target must be a bare file name.
std::string TemporaryName(const std::string& target, int attempt) {
  return "." + target + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".new";
}

}  // namespace

int Replacement::Begin(const std::string& name) {
  Abandon();
  struct stat st {};
  bool keep_mode = false;
  if (::stat(name.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      return EISDIR;
    }
    // rename needs no write permission on the file it replaces, so a read-only target has to be
    // refused here.
    if (IsReadOnlyMode(st.st_mode)) {
      return EACCES;
    }
    keep_mode = true;
  } else if (errno != ENOENT) {
    return errno;
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string temporary = TemporaryName(name, attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
      continue;
    }
    if (fd < 0) {
      return errno;
    }
    target_ = name;
    temporary_ = std::move(temporary);
    fd_ = fd;
    if (keep_mode && ::fchmod(fd_, st.st_mode & 07777) != 0) {
      // Saved first, because the close and unlink in Abandon may overwrite errno.
      const int error = errno;
      Abandon();
      return error;
    }
    return 0;
  }
  return EEXIST;
}

int Replacement::Write(std::span<const std::uint8_t> bytes, std::size_t& written) {
  written = 0;
  while (written < bytes.size()) {
    const ssize_t put = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put < 0) {
      return errno;
    }
    if (put == 0) {
      return ENOSPC;
    }
    written += static_cast<std::size_t>(put);
  }
  return 0;
}

int Replacement::Commit() {
  int error = 0;
  if (::fsync(fd_) != 0) {
    error = errno;
  }
  if (::close(fd_) != 0 && error == 0) {
    error = errno;
  }
  // Reset even after a failed close, so that Abandon below does not close the same number again.
  fd_ = -1;
  if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    Abandon();
    return error;
  }
  temporary_.clear();
  return 0;
}

void Replacement::Abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

ReplaceFailure ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  Replacement replacement;
  if (const int error = replacement.Begin(name); error != 0) {
    return {ReplaceStage::Create, CodeForAccess(error)};
  }
  std::size_t written = 0;
  if (replacement.Write(bytes, written) != 0 || written != bytes.size()) {
    return {ReplaceStage::Write, kShortWrite};
  }
  if (const int error = replacement.Commit(); error != 0) {
    return {ReplaceStage::Close, CodeForFlush(error)};
  }
  return {ReplaceStage::Close, 0};
}

}  // namespace dropfix
