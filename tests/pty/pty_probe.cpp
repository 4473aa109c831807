// A small program for the harness's own tests, run inside the pty:
//   pty_probe echo-hex   raw mode; "ready", then every byte read as two hex digits
//   pty_probe query      raw mode; sends the kitty query and DA1, prints the answer in hex
//   pty_probe winch      prints "size ROWSxCOLS" at start and on every SIGWINCH
//   pty_probe catch      prints "ready", then "caught N" for the first SIGINT/SIGTERM/SIGHUP and exits 0
// Every line ends in CR LF, so raw mode shows it the same as cooked mode.
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void put(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(STDOUT_FILENO, text.data(), text.size());
    if (n <= 0) {
      return;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string hex(std::string_view bytes) {
  std::string out;
  char buffer[4];
  for (char c : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02x", static_cast<unsigned char>(c));
    out += buffer;
  }
  return out;
}

void raw_mode() {
  termios tio{};
  tcgetattr(STDIN_FILENO, &tio);
  cfmakeraw(&tio);
  tcsetattr(STDIN_FILENO, TCSANOW, &tio);
}

int echo_hex() {
  raw_mode();
  put("ready\r\n");
  char buffer[256];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      return 0;
    }
    put(hex(std::string_view(buffer, static_cast<std::size_t>(n))));
  }
}

// The answers end with DA1's 'c'; a terminal that answers nothing gets two
// seconds.
int query() {
  termios saved{};
  tcgetattr(STDIN_FILENO, &saved);
  raw_mode();
  put("\x1b[?u\x1b[c");
  std::string answer;
  pollfd in{STDIN_FILENO, POLLIN, 0};
  while (answer.empty() || answer.back() != 'c') {
    char c = 0;
    if (poll(&in, 1, 2000) <= 0 || read(STDIN_FILENO, &c, 1) != 1) {
      break;
    }
    answer += c;
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  put("reply " + hex(answer) + "\r\n");
  return 0;
}

volatile sig_atomic_t last_signal = 0;
void record(int s) { last_signal = s; }

int winch() {
  sigset_t blocked, old;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGWINCH);
  sigprocmask(SIG_BLOCK, &blocked, &old);  // no SIGWINCH lost between checks
  std::signal(SIGWINCH, record);
  for (;;) {
    winsize size{};
    ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
    put("size " + std::to_string(size.ws_row) + "x" + std::to_string(size.ws_col) + "\r\n");
    last_signal = 0;
    while (last_signal == 0) {
      sigsuspend(&old);
    }
  }
}

int catch_signal() {
  for (int s : {SIGINT, SIGTERM, SIGHUP}) {
    std::signal(s, record);
  }
  sigset_t blocked, old;
  sigemptyset(&blocked);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) {
    sigaddset(&blocked, s);
  }
  sigprocmask(SIG_BLOCK, &blocked, &old);
  put("ready\r\n");
  while (last_signal == 0) {
    sigsuspend(&old);
  }
  put("caught " + std::to_string(last_signal) + "\r\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "echo-hex") {
    return echo_hex();
  }
  if (mode == "query") {
    return query();
  }
  if (mode == "winch") {
    return winch();
  }
  if (mode == "catch") {
    return catch_signal();
  }
  std::fprintf(stderr, "usage: pty_probe echo-hex|query|winch|catch\n");
  return 2;
}
