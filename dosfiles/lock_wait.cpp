// The wait for a lock, on every system: the lock is tried without
// blocking, so that the wait keeps its bound and a Ctrl-C is seen between
// attempts; the pause between attempts grows from a millisecond, since a
// run that holds the lock takes a few.
#include <algorithm>
#include <thread>

#include "dosfiles/directory_lock.h"

namespace dosfiles {

namespace {

constexpr std::chrono::milliseconds kFirstPause{1};
constexpr std::chrono::milliseconds kLongestPause{20};

}  // namespace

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
