// The terminal back end: taking the terminal over, drawing, reading keys,
// the clock, and giving the terminal back.
#include "textwin/platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

#include "textwin/platform/key_decoder.h"
#include "textwin/platform/pc_clock.h"
#include "textwin/platform/screen_encoder.h"
#include "textwin/platform/terminal_modes.h"
#include "textwin/platform/terminal_restore.h"
#include "textwin/platform/terminfo.h"

namespace textwin::platform {

namespace {

// TIOCLINUX subcode that reads the console's shift state.
constexpr char kConsoleShiftState = 6;
constexpr std::uint16_t kEsc = 0x011B;

int winch_write_fd = -1;

extern "C" void on_window_change(int) {
  const int saved_errno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(winch_write_fd, &byte, 1);
  errno = saved_errno;
}

std::int64_t monotonic_ms() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

std::int64_t us_since_local_midnight() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  ::localtime_r(&now.tv_sec, &local);
  const std::int64_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return seconds * 1'000'000 + now.tv_nsec / 1000;
}

void write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return;  // the terminal has gone away
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

int esc_delay_ms() {
  const char* value = std::getenv("ESCDELAY");
  if (value == nullptr) return KeyDecoderConfig{}.esc_delay_ms;
  char* end = nullptr;
  const long ms = std::strtol(value, &end, 10);
  if (end == value || *end != '\0' || ms < 0 || ms > 10'000) return KeyDecoderConfig{}.esc_delay_ms;
  return static_cast<int>(ms);
}

// Raw input, except that the terminal still turns Ctrl-C into SIGINT.
termios raw_settings(const termios& saved) {
  termios raw = saved;
  // CR stays CR and LF stays LF (Enter and Ctrl-Enter differ by them);
  // Ctrl-S and Ctrl-Q are keys, not flow control; all eight bits arrive.
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP | INPCK);
  // Byte by byte, no echo, Ctrl-V and Ctrl-O are keys. ISIG stays on.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  // Bytes go out as terminfo gives them: no LF to CR LF, which would break
  // a cursor address that happens to contain the byte 10.
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // Ctrl-Z is a key: a suspended program would leave the terminal raw and
  // on the alternate screen.
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

}  // namespace

struct Terminal::State {
  State(TermInfo terminfo, TerminalFamily terminal_family, const termios& found)
      : info(std::move(terminfo)),
        family(terminal_family),
        saved(found),
        encoder(info.output),
        decoder(KeyDecoderConfig{terminal_family, info.keys, esc_delay_ms()}) {}

  TermInfo info;
  TerminalFamily family;
  termios saved;
  ScreenEncoder encoder;
  KeyDecoder decoder;
  int winch_read_fd = -1;
  struct sigaction previous_winch {};
  bool queried = false;   // the kitty query and DA1 went out
  bool answered = false;  // DA1 came back: the kitty answer, if any, came before it
  bool kitty_pushed = false;
  bool too_small = false;
  std::string out;

  bool console() const { return family == TerminalFamily::linux_console; }
  TerminalModes modes() const { return {console(), kitty_pushed}; }
  void start();
  void resized();
  void show_notice(int rows, int cols);
  void draw(const Platform& screen);
  bool read_input();
  void check_replies();
  void stop();
};

void Terminal::State::start() {
  int fds[2];
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    winch_read_fd = fds[0];
    winch_write_fd = fds[1];
    struct sigaction action {};
    action.sa_handler = on_window_change;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGWINCH, &action, &previous_winch);
  }
  arm_restore(saved, leave_bytes(info, modes()));
  const termios raw = raw_settings(saved);
  // TCSANOW: keys typed ahead of the start stay to be read.
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  const std::string queries = query_bytes(modes());
  queried = !queries.empty();
  set_reply_pending(queried);
  write_all(enter_bytes(info, modes()) + queries);
  resized();
}

namespace {

// Text in lines of at most cols characters, broken between words (a word
// longer than a line is cut): automatic margins are off, so the end of a
// longer line would be written over its last column.
std::string wrapped(const std::string& text, int cols) {
  std::string out;
  int used = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const int length = static_cast<int>(end - at);
    if (used > 0 && used + 1 + length > cols) {
      out += "\r\n";
      used = 0;
    } else if (used > 0) {
      out += ' ';
      ++used;
    }
    const int fits = std::min(length, cols - used);
    out += text.substr(at, static_cast<std::size_t>(fits));
    used += fits;
    at = end + 1;
  }
  return out;
}

}  // namespace

void Terminal::State::show_notice(int rows, int cols) {
  const std::string notice = "Please enlarge the terminal to 80 x 25 (now " + std::to_string(cols) + " x " +
                             std::to_string(rows) + ").";
  write_all(info.output.sgr0 + info.clear + info.output.civis + wrapped(notice, cols));
}

// Takes the new size from the terminal driver. Too small: the notice, and
// nothing else is drawn until it grows. Big enough: everything is redrawn on
// a cleared screen.
void Terminal::State::resized() {
  char drain[64];
  while (winch_read_fd >= 0 && ::read(winch_read_fd, drain, sizeof drain) > 0) {
  }
  winsize size{};
  int rows = kScreenRows;
  int cols = kScreenCols;
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows = size.ws_row;
    cols = size.ws_col;
  }
  too_small = rows < kScreenRows || cols < kScreenCols;
  encoder.invalidate();
  if (too_small) {
    show_notice(rows, cols);
  } else {
    write_all(info.output.sgr0 + info.clear);
  }
}

void Terminal::State::draw(const Platform& screen) {
  if (too_small) return;
  out.clear();
  encoder.encode(screen.cells, screen.cursor, out);
  write_all(out);
}

// Reads what the terminal sent and feeds it to the decoder; false when the
// terminal is gone (end of file or a read error such as after a hangup).
bool Terminal::State::read_input() {
  char bytes[256];
  const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  if (n <= 0) return false;
  char shift = kConsoleShiftState;
  std::uint8_t console_shift = 0;
  if (console() && ::ioctl(STDIN_FILENO, TIOCLINUX, &shift) == 0) {
    console_shift = static_cast<std::uint8_t>(shift);
  }
  decoder.feed(std::string_view(bytes, static_cast<std::size_t>(n)), monotonic_ms(), console_shift);
  check_replies();
  return true;
}

// Pushes the kitty protocol once DA1 shows that the terminal has answered
// (or ignored) the kitty query before it, and only if it answered it.
void Terminal::State::check_replies() {
  if (!queried || answered || !decoder.replies().primary_attributes) return;
  answered = true;
  set_reply_pending(false);
  if (decoder.replies().kitty_keyboard) {
    kitty_pushed = true;
    set_restore_bytes(leave_bytes(info, modes()));
    write_all(kKittyPush);
  }
}

// An answer to the queries still owed is waited for and dropped by the
// restore itself, on this way out as on every other.
void Terminal::State::stop() {
  restore_and_disarm();
  if (winch_read_fd >= 0) {
    ::sigaction(SIGWINCH, &previous_winch, nullptr);
    ::close(winch_read_fd);
    ::close(winch_write_fd);
    winch_read_fd = winch_write_fd = -1;
  }
}

std::unique_ptr<Terminal> Terminal::open(std::string& why) {
  if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
    why = "standard input and output must be a terminal";
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    why = "TERM is not set, so the terminal is unknown";
    return nullptr;
  }
  TermInfo info;
  const bool utf8 = locale_is_utf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
  if (!load_terminfo(term, utf8, info, why)) return nullptr;
  termios saved{};
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) {
    why = "the terminal's settings cannot be read";
    return nullptr;
  }
  auto state = std::make_unique<State>(std::move(info), family_of(term), saved);
  state->start();
  return std::unique_ptr<Terminal>(new Terminal(std::move(state)));
}

Terminal::Terminal(std::unique_ptr<State> state) : state_(std::move(state)) {}

Terminal::~Terminal() {
  if (&current() == this) uninstall();
  present();
  state_->stop();
}

void Terminal::present() { state_->draw(*this); }

std::uint32_t Terminal::ticks() { return ticks_at(us_since_local_midnight()); }

void Terminal::wait_for_tick() {
  present();
  const std::uint32_t start = ticks();
  while (ticks() == start) {
    const std::int64_t us = us_to_next_tick(us_since_local_midnight());
    const timespec wait{static_cast<time_t>(us / 1'000'000), static_cast<long>(us % 1'000'000) * 1000};
    pollfd fd{state_->winch_read_fd, POLLIN, 0};
    if (::ppoll(&fd, fd.fd >= 0 ? 1 : 0, &wait, nullptr) > 0) {
      state_->resized();
      present();
    }
  }
}

void Terminal::stdout_char(char ch) {
  if (ch == '\a') write_all(state_->info.bel.empty() ? std::string("\a") : state_->info.bel);
}

std::uint16_t Terminal::next_key() {
  State& s = *state_;
  for (;;) {
    while (const auto key = s.decoder.next()) {
      // Keys typed while the notice hides the screen act on nothing visible.
      if (!s.too_small) return *key;
    }
    int timeout = -1;
    if (const auto deadline = s.decoder.deadline()) {
      timeout = static_cast<int>(std::clamp<std::int64_t>(*deadline - monotonic_ms(), 0, 10'000));
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {s.winch_read_fd, POLLIN, 0}};
    const int ready = ::poll(fds, s.winch_read_fd >= 0 ? 2 : 1, timeout);
    if (ready < 0 && errno != EINTR) return kEsc;
    if (ready > 0 && (fds[1].revents & POLLIN) != 0) {
      s.resized();
      present();
    }
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !s.read_input()) {
      // A terminal that is gone reads as Esc, so that every reading loop ends.
      return kEsc;
    }
    s.decoder.advance(monotonic_ms());
  }
}

}  // namespace textwin::platform
