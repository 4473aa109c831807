// Each call asks for its fault first; with no hook installed that is one
// test of a pointer before the system call.
#include "dosfiles/system_calls.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "dosfiles/file_faults.h"

namespace dosfiles::sys {

namespace {

// True, with the error in errno, when the call is to fail.
bool fails(FileCall call) {
  const int error = injected_fault(call);
  if (error == 0) {
    return false;
  }
  errno = error;
  return true;
}

}  // namespace

int lstat(const char* path, struct stat* info) { return fails(FileCall::status) ? -1 : ::lstat(path, info); }

int stat(const char* path, struct stat* info) { return fails(FileCall::status) ? -1 : ::stat(path, info); }

int fstat(int fd, struct stat* info) { return fails(FileCall::status) ? -1 : ::fstat(fd, info); }

int fstatat(int dir, const char* path, struct stat* info, int flags) {
  return fails(FileCall::status) ? -1 : ::fstatat(dir, path, info, flags);
}

int faccessat(int dir, const char* path, int mode, int flags) {
  return fails(FileCall::access) ? -1 : ::faccessat(dir, path, mode, flags);
}

int open(const char* path, int flags) { return fails(FileCall::open) ? -1 : ::open(path, flags); }

int mkstemps(char* pattern, int suffix_length) {
  return fails(FileCall::create) ? -1 : ::mkstemps(pattern, suffix_length);
}

ssize_t read(int fd, void* buffer, std::size_t size) {
  return fails(FileCall::read) ? -1 : ::read(fd, buffer, size);
}

ssize_t write(int fd, const void* buffer, std::size_t size) {
  return fails(FileCall::write) ? -1 : ::write(fd, buffer, size);
}

int posix_fallocate(int fd, off_t offset, off_t length) {
  const int error = injected_fault(FileCall::reserve);
  return error != 0 ? error : ::posix_fallocate(fd, offset, length);
}

int ftruncate(int fd, off_t length) { return fails(FileCall::truncate) ? -1 : ::ftruncate(fd, length); }

int fsync(int fd) { return fails(FileCall::flush) ? -1 : ::fsync(fd); }

int close(int fd) {
  const int closed = ::close(fd);
  return fails(FileCall::close) ? -1 : closed;
}

int rename(const char* from, const char* to) { return fails(FileCall::rename) ? -1 : ::rename(from, to); }

int unlink(const char* path) { return fails(FileCall::remove) ? -1 : ::unlink(path); }

int unlinkat(int dir, const char* path, int flags) {
  return fails(FileCall::remove) ? -1 : ::unlinkat(dir, path, flags);
}

DIR* opendir(const char* path) { return fails(FileCall::list) ? nullptr : ::opendir(path); }

dirent* readdir(DIR* dir) { return fails(FileCall::list) ? nullptr : ::readdir(dir); }

ssize_t readlink(const char* path, char* text, std::size_t size) {
  return fails(FileCall::read_link) ? -1 : ::readlink(path, text, size);
}

int flock(int fd, int operation) { return fails(FileCall::lock) ? -1 : ::flock(fd, operation); }

ssize_t llistxattr(const char* path, char* names, std::size_t size) {
  return fails(FileCall::list_attributes) ? -1 : ::llistxattr(path, names, size);
}

ssize_t flistxattr(int fd, char* names, std::size_t size) {
  return fails(FileCall::list_attributes) ? -1 : ::flistxattr(fd, names, size);
}

ssize_t lgetxattr(const char* path, const char* name, void* value, std::size_t size) {
  return fails(FileCall::get_attribute) ? -1 : ::lgetxattr(path, name, value, size);
}

ssize_t fgetxattr(int fd, const char* name, void* value, std::size_t size) {
  return fails(FileCall::get_attribute) ? -1 : ::fgetxattr(fd, name, value, size);
}

int fsetxattr(int fd, const char* name, const void* value, std::size_t size, int flags) {
  return fails(FileCall::set_attribute) ? -1 : ::fsetxattr(fd, name, value, size, flags);
}

int fremovexattr(int fd, const char* name) {
  return fails(FileCall::set_attribute) ? -1 : ::fremovexattr(fd, name);
}

int fchown(int fd, uid_t owner, gid_t group) {
  return fails(FileCall::set_owner) ? -1 : ::fchown(fd, owner, group);
}

int fchmod(int fd, mode_t mode) { return fails(FileCall::set_mode) ? -1 : ::fchmod(fd, mode); }

int fstatfs(int fd, struct statfs* info) { return fails(FileCall::file_system) ? -1 : ::fstatfs(fd, info); }

}  // namespace dosfiles::sys
