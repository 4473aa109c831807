// The wake-up flags as one lock-free atomic and the self-pipe beside them:
// wake() is safe in a signal handler (it keeps errno), take_wake() runs in
// the main loop.
#include "textwin/terminal/session/terminal_wake.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace textwin::platform {

namespace {

std::atomic<int> reasons{0};
static_assert(std::atomic<int>::is_always_lock_free, "the flags are set in signal handlers");
int read_end = -1;
int write_end = -1;

}  // namespace

bool open_wake() {
  int fds[2];
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    return false;
  }
  read_end = fds[0];
  write_end = fds[1];
  return true;
}

void close_wake() {
  if (read_end < 0) {
    return;
  }
  ::close(read_end);
  ::close(write_end);
  read_end = write_end = -1;
}

int wake_fd() { return read_end; }

void wake(int reason) {
  const int saved_errno = errno;
  reasons.fetch_or(reason);
  if (write_end >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(write_end, &byte, 1);
  }
  errno = saved_errno;
}

bool wake_pending() { return reasons.load() != 0; }

int take_wake() {
  // The pipe first: a signal after this leaves a byte behind (one spare
  // wake-up), never a reason without a byte.
  char drain[64];
  while (read_end >= 0 && ::read(read_end, drain, sizeof drain) > 0) {
  }
  return reasons.exchange(0);
}

}  // namespace textwin::platform
