// The calls to the system through which POSIX's file layer reaches its
// files (file_io.cpp among them, and so SKIMCFG's reading and Dropfix's
// file services): the POSIX calls of the same names, each first asking
// file_faults.h whether it is to fail. One that is to fail does nothing
// and returns as the system does on that error (-1 with errno set;
// posix_fallocate the error itself), except close, which lets the
// descriptor go first, as Linux does when a close fails.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>

#include <cstddef>

namespace dosfiles::sys {

// status
int lstat(const char* path, struct stat* info);
int stat(const char* path, struct stat* info);
int fstat(int fd, struct stat* info);
int fstatat(int dir, const char* path, struct stat* info, int flags);
// access
int faccessat(int dir, const char* path, int mode, int flags);
// open, create, read, write, reserve, truncate, flush, close
int open(const char* path, int flags);
int mkstemps(char* pattern, int suffix_length);
ssize_t read(int fd, void* buffer, std::size_t size);
ssize_t write(int fd, const void* buffer, std::size_t size);
int posix_fallocate(int fd, off_t offset, off_t length);
int ftruncate(int fd, off_t length);
int fsync(int fd);
int close(int fd);
// rename, remove
int rename(const char* from, const char* to);
int unlink(const char* path);
int unlinkat(int dir, const char* path, int flags);
// list, read_link, lock
DIR* opendir(const char* path);
dirent* readdir(DIR* dir);
ssize_t readlink(const char* path, char* text, std::size_t size);
int flock(int fd, int operation);
// the attributes
ssize_t llistxattr(const char* path, char* names, std::size_t size);
ssize_t flistxattr(int fd, char* names, std::size_t size);
ssize_t lgetxattr(const char* path, const char* name, void* value, std::size_t size);
ssize_t fgetxattr(int fd, const char* name, void* value, std::size_t size);
int fsetxattr(int fd, const char* name, const void* value, std::size_t size, int flags);
int fremovexattr(int fd, const char* name);
int fchown(int fd, uid_t owner, gid_t group);
int fchmod(int fd, mode_t mode);
int fstatfs(int fd, struct statfs* info);

}  // namespace dosfiles::sys
