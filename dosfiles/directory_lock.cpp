// flock on a descriptor of the directory, tried without blocking (the wait
// is lock_wait.cpp's).
#include "dosfiles/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "dosfiles/system_calls.h"

namespace dosfiles {

DirectoryLock::~DirectoryLock() {
  // Closing the descriptor lets the lock go.
  if (fd_ >= 0) {
    sys::close(fd_);
  }
}

LockOutcome DirectoryLock::try_lock() {
  if (held_) {
    return LockOutcome::held;
  }
  if (fd_ < 0) {
    fd_ = sys::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
      return LockOutcome::unavailable;
    }
  }
  if (sys::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    held_ = true;
    return LockOutcome::held;
  }
  return errno == EWOULDBLOCK || errno == EINTR ? LockOutcome::busy : LockOutcome::unavailable;
}

void DirectoryLock::unlock() {
  if (held_) {
    sys::flock(fd_, LOCK_UN);
    held_ = false;
  }
}

}  // namespace dosfiles
