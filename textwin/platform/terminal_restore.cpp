// The precomputed restore and the handlers that run it.
#include "textwin/platform/terminal_restore.h"

#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace textwin::platform {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT, SIGSEGV, SIGABRT, SIGBUS,
                            SIGFPE, SIGILL,  SIGTRAP, SIGSYS,  SIGXCPU, SIGXFSZ};
constexpr std::size_t kSignalCount = std::size(kSignals);
constexpr std::size_t kMaxBytes = 1024;

// Two buffers: set_restore_bytes fills the one not in use, then switches
// `active`, so a handler never reads a half-written string.
char buffers[2][kMaxBytes];
std::size_t lengths[2];
volatile sig_atomic_t active = 0;
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t reply_pending = 0;
constexpr long kReplyWaitNs = 150'000'000;
termios saved_settings;
struct sigaction previous[kSignalCount];

void write_all(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone: nothing more to put back
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

long elapsed_ns(const timespec& since) {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - since.tv_sec) * 1'000'000'000L + (now.tv_nsec - since.tv_nsec);
}

// Reads and drops input until the owed answer's final 'c' or the wait ends.
void drop_pending_reply() {
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  for (long left = kReplyWaitNs; reply_pending && left > 0; left = kReplyWaitNs - elapsed_ns(start)) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(left / 1'000'000) + 1) <= 0) continue;
    char bytes[64];
    const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (n <= 0) return;
    if (std::memchr(bytes, 'c', static_cast<std::size_t>(n)) != nullptr) reply_pending = 0;
  }
}

// Safe in a signal handler: write(), poll(), read(), clock_gettime() and
// tcsetattr() only.
void run_restore() {
  const int saved_errno = errno;
  const int which = active;
  write_all(buffers[which], lengths[which]);
  drop_pending_reply();
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_settings);
  errno = saved_errno;
}

extern "C" void on_fatal_signal(int signal_number) {
  // SA_RESETHAND has put the default action back; the raise takes effect
  // as soon as this handler returns (or at once), ending the program as the
  // signal would have.
  if (armed) {
    armed = 0;
    run_restore();
  }
  ::raise(signal_number);
}

void store(int which, std::string_view bytes) {
  const std::size_t length = std::min(bytes.size(), kMaxBytes);
  std::memcpy(buffers[which], bytes.data(), length);
  lengths[which] = length;
}

}  // namespace

void arm_restore(const termios& saved, std::string_view bytes) {
  saved_settings = saved;
  active = 0;
  store(0, bytes);
  armed = 1;
  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  sigfillset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    ::sigaction(kSignals[i], &action, &previous[i]);
  }
}

void set_restore_bytes(std::string_view bytes) {
  const int spare = 1 - active;
  store(spare, bytes);
  active = spare;
}

void set_reply_pending(bool pending) { reply_pending = pending ? 1 : 0; }

void restore_and_disarm() {
  if (!armed) return;
  armed = 0;
  run_restore();
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    ::sigaction(kSignals[i], &previous[i], nullptr);
  }
}

}  // namespace textwin::platform
