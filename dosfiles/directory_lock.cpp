// The lock is tried without blocking, so that the wait keeps its bound and
// a Ctrl-C is seen between attempts; the pause between attempts grows from
// a millisecond, since a run that holds the lock takes a few.
#include "dosfiles/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "dosfiles/system_calls.h"

namespace dosfiles {

namespace {

constexpr std::chrono::milliseconds kFirstPause{1};
constexpr std::chrono::milliseconds kLongestPause{20};

}  // namespace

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

WaitOutcome wait_for_lock(DirectoryLock& lock, std::chrono::milliseconds bound,
                          const std::function<bool()>& keep_waiting) {
  return wait_for([&lock] { return lock.try_lock(); }, bound, keep_waiting);
}

WaitOutcome wait_for(const std::function<LockOutcome()>& attempt, std::chrono::milliseconds bound,
                     const std::function<bool()>& keep_waiting) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + bound;
  std::chrono::milliseconds pause = kFirstPause;
  for (;;) {
    switch (attempt()) {
      case LockOutcome::held: return WaitOutcome::held;
      case LockOutcome::unavailable: return WaitOutcome::unavailable;
      case LockOutcome::busy: break;
    }
    if (!keep_waiting()) {
      return WaitOutcome::stopped;
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      return WaitOutcome::timed_out;
    }
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, kLongestPause);
  }
}

}  // namespace dosfiles
