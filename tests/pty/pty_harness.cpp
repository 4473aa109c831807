// A Session's process and its pty. The master side is non-blocking and
// CLOEXEC (later sessions' programs must not inherit it, or their terminal
// would never hang up); input that the program has not taken yet waits in
// pending_input_. The child is reaped through a pidfd where the kernel has
// them, so waiting for its end is a poll like waiting for output. A program
// counts as finished once it is reaped and its output is drained (the
// master reads EIO, or a grandchild still holds the terminal: then after a
// short grace).
#include "tests/pty/pty_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "tests/pty/emulator.h"
#include "tests/support/test_environment.h"

namespace pty {
namespace {

using Clock = std::chrono::steady_clock;
// How long the output of a reaped program may take to drain when something
// else still holds its terminal open.
constexpr std::chrono::milliseconds drain_grace{300};
// Without a pidfd the end of a program is noticed by polling this often, and
// so is the condition of wait_polling.
constexpr std::chrono::milliseconds reap_poll{10};
// Reading stops this often to look at the condition, however much comes.
constexpr std::size_t read_budget = 1 << 20;

// The test environment (tests/support/test_environment.h), TERM and the
// locale, and what the test sets.
std::vector<std::string> child_environment(const Options& o) {
  std::vector<test_support::Setting> settings = {{"TERM", o.term}};
  if (!o.locale.empty()) {
    settings.emplace_back("LC_ALL", o.locale);
  }
  settings.insert(settings.end(), o.env.begin(), o.env.end());
  return test_support::test_environment(settings);
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) {
    out.push_back(s.data());
  }
  out.push_back(nullptr);
  return out;
}

int open_pidfd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// In the child, between fork and exec: only async-signal-safe calls. The
// program starts as from a terminal: default signal actions, none blocked
// unless asked for.
[[noreturn]] void run_child(int go_fd, int status_fd, const char* cwd, char** argv, char** envp,
                            const sigset_t& blocked, bool nonblocking) {
  for (int s = 1; s < NSIG; ++s) {
    ::signal(s, SIG_DFL);
  }
  sigprocmask(SIG_SETMASK, &blocked, nullptr);
  // Standard input, output and error share the one description of the pty.
  if (nonblocking) {
    fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
  }
  char go = 0;
  if (read(go_fd, &go, 1) != 1) {
    _exit(127);
  }
  int err = 0;
  if (cwd[0] != '\0' && chdir(cwd) != 0) {
    err = errno;
  } else {
    execvpe(argv[0], argv, envp);
    err = errno;
  }
  if (write(status_fd, &err, sizeof err) < 0) {
    _exit(127);
  }
  _exit(127);
}

void close_fd(int& fd) {
  if (fd >= 0) {
    close(fd);
  }
  fd = -1;
}

}  // namespace

std::unique_ptr<Session> Session::start(const Options& options, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<Session> {
    if (error != nullptr) {
      *error = why;
    }
    return nullptr;
  };
  if (options.argv.empty()) {
    return fail("no program given");
  }

  std::vector<std::string> env = child_environment(options);
  std::vector<std::string> args = options.argv;
  std::vector<char*> envp = pointers(env), argv = pointers(args);

  sigset_t blocked;
  sigemptyset(&blocked);
  for (const int s : options.blocked_signals) {
    sigaddset(&blocked, s);
  }

  int go[2], status[2];
  if (pipe2(go, O_CLOEXEC) != 0) {
    return fail(std::string("pipe: ") + std::strerror(errno));
  }
  if (pipe2(status, O_CLOEXEC) != 0) {
    close(go[0]);
    close(go[1]);
    return fail(std::string("pipe: ") + std::strerror(errno));
  }
  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.cols);
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    run_child(go[0], status[1], options.cwd.c_str(), argv.data(), envp.data(), blocked, options.nonblocking);
  }
  close(go[0]);
  close(status[1]);
  if (pid < 0) {
    close(go[1]);
    close(status[0]);
    return fail(std::string("forkpty: ") + std::strerror(errno));
  }

  fcntl(master, F_SETFD, FD_CLOEXEC);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  // A terminal emulator in a UTF-8 locale marks its tty as UTF-8.
  termios tio{};
  if (tcgetattr(master, &tio) == 0) {
    tio.c_iflag |= IUTF8;
    if (options.erase != 0) {
      tio.c_cc[VERASE] = static_cast<cc_t>(options.erase);
    }
    tcsetattr(master, TCSANOW, &tio);
  }
  std::unique_ptr<Session> session(new Session(master, pid, open_pidfd(pid), options));

  // The child waits for this byte, so the settings above are the ones the
  // program finds.
  const ssize_t sent = write(go[1], "g", 1);
  close(go[1]);
  int child_errno = 0;
  const ssize_t got = sent == 1 ? read(status[0], &child_errno, sizeof child_errno) : 0;
  close(status[0]);
  if (sent != 1 || got > 0) {
    session->wait_exit(std::chrono::milliseconds(2000));
    return fail("cannot run " + options.argv[0] + ": " + std::strerror(child_errno));
  }
  return session;
}

Session::Session(int master, pid_t pid, int pidfd, const Options& options)
    : master_(master),
      pid_(pid),
      pidfd_(pidfd),
      emulator_(std::make_unique<Emulator>(options.rows, options.cols, options.kitty_keyboard,
                                           options.term.starts_with("linux"), options.alternate_screen)),
      stty_at_start_(stty_settings_of(master)) {}

Session::~Session() {
  if (!wait_status_) {
    close_master();  // the kernel hangs up the terminal: SIGHUP
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (!wait_status_ && Clock::now() < deadline) {
      wait_for_event(deadline);
    }
    if (!wait_status_) {
      kill(-pid_, SIGKILL);  // the zombie-to-be keeps pid_ ours until reaped
      kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  close_master();
  close_fd(pidfd_);
}

void Session::close_master() {
  close_fd(master_);
  master_eof_ = true;
}

// --- Input

bool Session::send(std::string_view bytes) {
  pending_input_.append(bytes);
  const auto deadline = Clock::now() + default_timeout;
  while (!pending_input_.empty() && !master_eof_ && Clock::now() < deadline) {
    flush_input();
    if (!pending_input_.empty()) {
      wait_for_event(deadline);
    }
  }
  const bool all = pending_input_.empty();
  if (master_eof_) {
    pending_input_.clear();
  }
  return all;
}

bool Session::paste(std::string_view text) {
  if (!keyboard_modes().bracketed_paste) {
    return send(text);
  }
  return send("\x1b[200~" + std::string(text) + "\x1b[201~");
}

void Session::flush_input() {
  while (!pending_input_.empty() && !master_eof_) {
    const ssize_t n = write(master_, pending_input_.data(), pending_input_.size());
    if (n > 0) {
      pending_input_.erase(0, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (n < 0 && errno != EAGAIN) {
        pending_input_.clear();  // the terminal is gone
      }
      return;
    }
  }
}

bool Session::resize(int rows, int cols) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  if (master_eof_ || ioctl(master_, TIOCSWINSZ, &size) != 0) {
    return false;
  }
  emulator_->resize(rows, cols);
  return true;
}

bool Session::signal(int signal_number) { return !wait_status_ && kill(pid_, signal_number) == 0; }

bool Session::signal_foreground(int signal_number) {
  const pid_t group = master_eof_ ? -1 : tcgetpgrp(master_);
  return group > 0 && kill(-group, signal_number) == 0;
}

void Session::hang_up() { close_master(); }

void Session::hold_output(bool hold) { holding_ = hold; }

void Session::hold_replies(bool hold) {
  holding_replies_ = hold;
  if (!hold) {
    pending_input_ += held_replies_;
    held_replies_.clear();
    flush_input();
  }
}

// --- Output and waiting

void Session::read_available() {
  char buffer[65536];
  std::size_t total = 0;
  while (!master_eof_ && !holding_ && total < read_budget) {
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) {
      total += static_cast<std::size_t>(n);
      feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // EIO: every holder of the slave side has closed it and all it wrote
      // has been read.
      if (n == 0 || errno != EAGAIN) {
        master_eof_ = true;
      }
      break;
    }
  }
  update_finished();
}

void Session::feed(std::string_view bytes) {
  transcript_.append(bytes);
  emulator_->feed(bytes);
  (holding_replies_ ? held_replies_ : pending_input_) += emulator_->take_replies();
  flush_input();
}

void Session::reap() {
  if (wait_status_) {
    return;
  }
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    wait_status_ = status;
    reaped_at_ = Clock::now();
    close_fd(pidfd_);
  }
}

void Session::update_finished() {
  reap();
  finished_ = wait_status_ && (master_eof_ || Clock::now() - reaped_at_ >= drain_grace);
}

void Session::wait_for_event(Clock::time_point deadline) {
  auto until = deadline;
  if ((pidfd_ < 0 || polling_) && !wait_status_) {
    until = std::min(until, Clock::now() + reap_poll);
  }
  if (wait_status_ && !master_eof_) {
    until = std::min(until, reaped_at_ + drain_grace);
  }
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
  pollfd fds[2];
  nfds_t count = 0;
  if (!master_eof_) {
    const short wanted = static_cast<short>((holding_ ? 0 : POLLIN) | (pending_input_.empty() ? 0 : POLLOUT));
    fds[count++] = {master_, wanted, 0};
  }
  if (pidfd_ >= 0) {
    fds[count++] = {pidfd_, POLLIN, 0};
  }
  poll(fds, count, static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count())));
  flush_input();
  read_available();
}

void Session::pump() { read_available(); }

bool Session::wait_until(const std::function<bool(const Session&)>& condition,
                         std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  read_available();
  for (;;) {
    if (condition(*this)) {
      return true;
    }
    if (finished_ || Clock::now() >= deadline) {
      return false;
    }
    wait_for_event(deadline);
  }
}

bool Session::wait_for_text(std::string_view text, std::chrono::milliseconds timeout) {
  return wait_until([text](const Session& s) { return s.screen_contains(text); }, timeout);
}

bool Session::wait_polling(const std::function<bool(const Session&)>& condition,
                           std::chrono::milliseconds timeout) {
  polling_ = true;
  const bool met = wait_until(condition, timeout);
  polling_ = false;
  return met;
}

bool Session::wait_exit(std::chrono::milliseconds timeout) {
  return wait_until([](const Session& s) { return !s.running(); }, timeout);
}

bool Session::wait_quiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  read_available();
  auto last_output = Clock::now();
  std::size_t seen = bytes_written();
  for (;;) {
    if (finished_ || Clock::now() >= last_output + quiet) {
      return true;
    }
    if (Clock::now() >= deadline) {
      return false;
    }
    wait_for_event(std::min(deadline, last_output + quiet));
    if (bytes_written() != seen) {
      seen = bytes_written();
      last_output = Clock::now();
    }
  }
}

std::string_view Session::output(std::size_t from) const {
  return std::string_view(transcript_).substr(std::min(from, transcript_.size()));
}

// --- The screen

int Session::rows() const { return emulator_->rows(); }
int Session::cols() const { return emulator_->cols(); }
Cell Session::cell(int row, int col) const { return emulator_->cell(row, col); }
Cursor Session::cursor() const { return emulator_->cursor(); }
bool Session::alt_screen() const { return emulator_->alt_screen(); }
int Session::bells() const { return emulator_->bells(); }
int Session::linux_palette_changes() const { return emulator_->linux_palette_changes(); }
KeyboardModes Session::keyboard_modes() const { return emulator_->keyboard_modes(); }

std::string Session::row_text(int row) const {
  std::string text;
  for (int col = 0; col < cols(); ++col) {
    const Cell c = cell(row, col);
    if (c.width != 0) {
      text += c.utf8();
    }
  }
  return text;
}

std::string Session::screen_text() const {
  std::string text;
  for (int row = 0; row < rows(); ++row) {
    std::string line = row_text(row);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

bool Session::screen_contains(std::string_view text) const {
  for (int row = 0; row < rows(); ++row) {
    if (row_text(row).find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// --- The process

std::optional<int> Session::exit_code() const {
  if (wait_status_ && WIFEXITED(*wait_status_)) {
    return WEXITSTATUS(*wait_status_);
  }
  return std::nullopt;
}

std::optional<int> Session::exit_signal() const {
  if (wait_status_ && WIFSIGNALED(*wait_status_)) {
    return WTERMSIG(*wait_status_);
  }
  return std::nullopt;
}

std::string Session::stty_now() const { return master_ >= 0 ? stty_settings_of(master_) : ""; }

}  // namespace pty
