// The file services of file_io.h as POSIX calls, made through
// system_calls.h (where tests make them fail): lstat and fstat, read again
// after EINTR, unlink under the permission bits' read-only rule, faccessat
// with the effective user's rights, stat's device and inode.
#include "dosfiles/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dosfiles/read_only.h"
#include "dosfiles/system_calls.h"

namespace dosfiles {

namespace {

EntryKind kind_of(mode_t mode) {
  if (S_ISREG(mode)) {
    return EntryKind::file;
  }
  return S_ISDIR(mode) ? EntryKind::directory : EntryKind::other;
}

}  // namespace

int look_at(const std::string& path, Entry& entry) {
  entry = Entry{};
  struct stat info {};
  if (sys::lstat(path.c_str(), &info) != 0) {
    return errno == ENOENT ? 0 : errno;
  }
  entry.kind = kind_of(info.st_mode);
  entry.size = static_cast<std::uintmax_t>(info.st_size);
  return 0;
}

std::int64_t file_length(int fd) {
  struct stat info {};
  if (sys::fstat(fd, &info) != 0) {
    return -1;
  }
  return static_cast<std::int64_t>(info.st_size);
}

std::int64_t read_some(int fd, void* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = sys::read(fd, buffer, size);
    if (got >= 0 || errno != EINTR) {
      return got;
    }
  }
}

int close_file(int fd) { return sys::close(fd); }

int erase_entry(const std::string& name) {
  struct stat info {};
  if (sys::lstat(name.c_str(), &info) != 0) {
    return -1;
  }
  if ((S_ISREG(info.st_mode) && is_read_only_mode(info.st_mode)) || current_directory_is_read_only()) {
    errno = EACCES;
    return -1;
  }
  return sys::unlink(name.c_str());
}

int directory_changeable() { return sys::faccessat(AT_FDCWD, ".", W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno; }

bool identify(const std::string& path, Identity& identity) {
  struct stat info {};
  if (sys::stat(path.c_str(), &info) != 0) {
    return false;
  }
  identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
  return true;
}

bool is_room_error(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

}  // namespace dosfiles
