// The precomputed restore and the handlers that run it. All of this file
// may run in a signal handler, and it calls only the functions listed in
// signal_safe_calls.txt (the test restore_calls_signal_safe checks its
// object file against that list).
#include "textwin/terminal/session/terminal_restore.h"

#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "textwin/terminal/session/terminal_modes.h"
#include "textwin/terminal/session/terminal_wake.h"

namespace textwin::platform {

namespace {

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT, SIGSEGV, SIGABRT, SIGBUS,
                                 SIGFPE, SIGILL,  SIGTRAP, SIGSYS,  SIGXCPU, SIGXFSZ};
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};
constexpr std::size_t kFatalCount = std::size(kFatalSignals);
constexpr std::size_t kStopCount = std::size(kStopSignals);
// The signals that end the program from outside, whenever they come, rather
// than from what it does (a crash signal comes again at once, deferred).
constexpr int kOutsideSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::size_t kMaxBytes = 1024;
// How long the restore waits for a terminal that takes no more output.
constexpr int kWriteWaitMs = 1000;

// Two buffers: set_restore_bytes fills the one not in use, then switches
// `active`, so a handler never reads a half-written string.
char buffers[2][kMaxBytes];
std::size_t lengths[2];
bool fences[2];
volatile sig_atomic_t active = 0;
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t owned = 0;
volatile sig_atomic_t deferring = 0;
volatile sig_atomic_t deferred = 0;  // the signal that came while deferring
volatile sig_atomic_t start_query_state = static_cast<int>(StartQuery::not_asked);
// When the start's query went out; written before start_query_state says so.
std::int64_t start_query_sent_ns = 0;
// How long the restore waits for the answer to the start's query: a second
// after it went out, as for its own query (a slow link brings them late),
// but at least a moment from now (a terminal that has not answered for
// longer may never, and the program ends without a wait).
constexpr std::int64_t kAnswerWaitNs = 1'000'000'000;
constexpr std::int64_t kLateAnswerWaitNs = 150'000'000;
termios saved_settings;
termios raw_settings;
struct sigaction previous_fatal[kFatalCount];
struct sigaction previous_stop[kStopCount];
struct sigaction previous_continue;

// The restore's bytes, unless the terminal takes nothing for kWriteWaitMs: a
// program on its way out, or stopped from a signal handler, must not hang on
// a terminal that is stuck. (The frames' writer waits for ever instead.)
void write_all_or_give_up(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes, length);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0 && errno == EAGAIN) {
      pollfd fd{STDOUT_FILENO, POLLOUT, 0};
      if (::poll(&fd, 1, kWriteWaitMs) > 0) {
        continue;
      }
    }
    if (n <= 0) {
      return;  // the terminal is gone or stuck: nothing more to put back
    }
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

std::int64_t now_ns() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Finds the DA1 answers (ESC [ ? digits and semicolons, then 'c') in what
// the terminal sends, across reads.
struct AnswerCounter {
  int state = 0;  // 0 outside, 1 after ESC, 2 after ESC [, 3 in the answer's parameters
  int answers = 0;
  void take(char c) {
    if (c == '\x1b') {
      state = 1;
    } else if (state == 1) {
      state = c == '[' ? 2 : 0;
    } else if (state == 2) {
      state = c == '?' ? 3 : 0;
    } else if (state == 3 && c == 'c') {
      ++answers;
      state = 0;
    } else if (state == 3 && !((c >= '0' && c <= '9') || c == ';')) {
      state = 0;
    }
  }
};

// Reads and drops input until the owed DA1 answers have come, the first
// by first_deadline, each other within kAnswerWaitNs of the one before (a
// terminal that has answered once answers again), or until the wait ends.
// Its reads return at once when there is nothing to read: a Ctrl-C
// between the poll and the read empties the input, and a read that waited
// for more would wait here, with every signal held, for ever.
void drop_until_answered(int owed, std::int64_t first_deadline) {
  termios no_wait = raw_settings;
  no_wait.c_cc[VMIN] = 0;
  no_wait.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &no_wait);
  AnswerCounter counter;
  std::int64_t deadline = first_deadline;
  for (std::int64_t left = deadline - now_ns(); counter.answers < owed && left > 0;
       left = deadline - now_ns()) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(left / 1'000'000) + 1) <= 0) {
      continue;
    }
    if ((fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      return;
    }
    char bytes[64];
    const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (n < 0 && errno != EINTR && errno != EAGAIN) {
      return;
    }
    const int before = counter.answers;
    for (ssize_t i = 0; i < n; ++i) {
      counter.take(bytes[i]);
    }
    if (counter.answers > before) {
      deadline = now_ns() + kAnswerWaitNs;
    }
  }
}

// Puts the terminal back as it was found: the restore's bytes, the answers
// owed dropped, the settings found. Does nothing while the terminal is not
// the program's.
// An answer to the start's query still owed comes before the answer to the
// restore's own; both are waited for and dropped, so that what the
// terminal sent after the start's answer and before it switched the
// reports off is dropped too.
void put_terminal_back() {
  if (!owned) {
    return;
  }
  owned = 0;
  const int saved_errno = errno;
  const int which = active;
  const auto query = static_cast<StartQuery>(start_query_state);
  const bool answers = query == StartQuery::unanswered || query == StartQuery::answered;
  const bool ask = fences[which] && answers;
  write_all_or_give_up(buffers[which], lengths[which]);
  if (ask) {
    write_all_or_give_up(kPrimaryAttributes.data(), kPrimaryAttributes.size());
  }
  const bool owed = query == StartQuery::unanswered;
  std::int64_t first_deadline = now_ns() + kAnswerWaitNs;
  if (owed) {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    first_deadline = std::max(start_query_sent_ns + kAnswerWaitNs, now_ns() + kLateAnswerWaitNs);
    start_query_state = static_cast<int>(StartQuery::dropped);
  }
  drop_until_answered((owed ? 1 : 0) + (ask ? 1 : 0), first_deadline);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_settings);
  errno = saved_errno;
}

// After a stop: the program's settings again, if it is in the foreground
// (tcsetattr from the background would only stop it again); the main loop
// sends the modes and redraws.
void raw_again_if_foreground() {
  if (!armed || owned || ::tcgetpgrp(STDIN_FILENO) != ::getpgrp()) {
    return;
  }
  const int saved_errno = errno;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw_settings);
  owned = 1;
  wake(kWakeContinued);
  errno = saved_errno;
}

struct sigaction handler(void (*function)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = function;
  sigfillset(&action.sa_mask);
  action.sa_flags = flags;
  return action;
}

bool from_outside(int signal_number) {
  return std::find(std::begin(kOutsideSignals), std::end(kOutsideSignals), signal_number) !=
         std::end(kOutsideSignals);
}

extern "C" void on_fatal_signal(int signal_number) {
  if (deferring && from_outside(signal_number)) {
    deferred = signal_number;
    // SA_RESETHAND has put the default back: this handler again, for when
    // the signal is raised again at the end of the deferral.
    const struct sigaction again = handler(on_fatal_signal, static_cast<int>(SA_RESETHAND));
    ::sigaction(signal_number, &again, nullptr);
    return;
  }
  // SA_RESETHAND has put the default action back; the raise takes effect
  // as soon as this handler returns (or at once), ending the program as the
  // signal would have.
  if (armed) {
    armed = 0;
    put_terminal_back();
  }
  ::raise(signal_number);
}

// Stops the program as the signal's default action does, and returns once
// it is continued. The signal is blocked while its handler runs, so the
// raise waits until it is unblocked, with the default action in place.
void stop_by_default(int signal_number) {
  struct sigaction stop {
  }, mine{};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  ::sigaction(signal_number, &stop, &mine);
  ::raise(signal_number);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal_number);
  ::sigprocmask(SIG_UNBLOCK, &just, nullptr);  // stopped here until SIGCONT
  ::sigaction(signal_number, &mine, nullptr);
}

extern "C" void on_stop_signal(int signal_number) {
  const int saved_errno = errno;
  put_terminal_back();
  stop_by_default(signal_number);
  // An orphaned process group is not stopped at all, and no SIGCONT comes.
  raw_again_if_foreground();
  errno = saved_errno;
}

extern "C" void on_continue(int) { raw_again_if_foreground(); }

void store(int which, std::string_view bytes, bool fence) {
  fences[which] = fence;
  const std::size_t length = std::min(bytes.size(), kMaxBytes);
  if (length > 0) {
    std::memcpy(buffers[which], bytes.data(), length);  // an empty view may hold no pointer
  }
  lengths[which] = length;
}

}  // namespace

void arm_restore(const termios& saved, const termios& raw, std::string_view bytes) {
  saved_settings = saved;
  raw_settings = raw;
  active = 0;
  store(0, bytes, false);
  owned = 1;
  armed = 1;
  const struct sigaction fatal = handler(on_fatal_signal, static_cast<int>(SA_RESETHAND));
  for (std::size_t i = 0; i < kFatalCount; ++i) {
    ::sigaction(kFatalSignals[i], &fatal, &previous_fatal[i]);
  }
  const struct sigaction stop = handler(on_stop_signal, SA_RESTART);
  for (std::size_t i = 0; i < kStopCount; ++i) {
    ::sigaction(kStopSignals[i], &stop, &previous_stop[i]);
  }
  const struct sigaction resume = handler(on_continue, SA_RESTART);
  ::sigaction(SIGCONT, &resume, &previous_continue);
}

void set_restore_bytes(std::string_view bytes, bool fence) {
  const int spare = 1 - active;
  store(spare, bytes, fence);
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the bytes are whole before they are in use
  active = spare;
}

StartQuery start_query() { return static_cast<StartQuery>(start_query_state); }

void start_query_held() { start_query_state = static_cast<int>(StartQuery::held); }

void start_query_sent() {
  if (start_query() != StartQuery::held) {
    return;
  }
  start_query_sent_ns = now_ns();
  std::atomic_signal_fence(std::memory_order_seq_cst);
  start_query_state = static_cast<int>(StartQuery::unanswered);
}

void start_query_answered() { start_query_state = static_cast<int>(StartQuery::answered); }

EndingSignalsDeferred::EndingSignalsDeferred() { deferring = 1; }

EndingSignalsDeferred::~EndingSignalsDeferred() {
  deferring = 0;
  const int signal_number = deferred;
  deferred = 0;
  if (signal_number != 0) {
    ::raise(signal_number);
  }
}

bool terminal_owned() { return owned != 0; }

// Every signal held meanwhile, as in the handlers that take it back: a stop
// between the switch and the note would leave the terminal raw for the shell.
void resume_if_foreground() {
  sigset_t all, before;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &before);
  raw_again_if_foreground();
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

void restore_and_disarm() {
  if (!armed) {
    return;
  }
  // Disarmed, a handler would end the program with the restore half done.
  const EndingSignalsDeferred deferral;
  armed = 0;
  put_terminal_back();
  for (std::size_t i = 0; i < kFatalCount; ++i) {
    ::sigaction(kFatalSignals[i], &previous_fatal[i], nullptr);
  }
  for (std::size_t i = 0; i < kStopCount; ++i) {
    ::sigaction(kStopSignals[i], &previous_stop[i], nullptr);
  }
  ::sigaction(SIGCONT, &previous_continue, nullptr);
}

}  // namespace textwin::platform
