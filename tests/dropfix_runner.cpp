#include "dropfix_runner.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "tests/support/test_environment.h"

namespace dropfix::test {
namespace {

// A run that has not ended by then has hung; the alarm, which survives the
// exec, ends it, and the test fails instead of waiting for ever.
constexpr unsigned kRunSeconds = 60;

[[noreturn]] void ExecChild(const std::filesystem::path& dir, const RunOptions& options) {
  if (options.file_size_limit >= 0) {
    // SIGXFSZ as a shell leaves it: the program must ignore it itself.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{static_cast<rlim_t>(options.file_size_limit), static_cast<rlim_t>(options.file_size_limit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  alarm(kRunSeconds);
  if (chdir(dir.c_str()) != 0) {
    _exit(126);
  }
  std::vector<test_support::Setting> settings = {{"LANG", "C"}};
  if (!options.prefix.empty()) {
    // The leak checker of a sanitized build cannot work under a tracer.
    settings.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
  }
  for (const std::string& entry : options.env) {
    const std::size_t equals = entry.find('=');
    const std::string name = entry.substr(0, equals);
    std::erase_if(settings, [&](const test_support::Setting& s) { return s.first == name; });
    settings.emplace_back(name, entry.substr(equals + 1));
  }
  std::vector<std::string> env = test_support::test_environment(settings);
  std::vector<std::string> words = options.prefix;
  // A program built for another machine runs under the build's emulator.
  const std::vector<std::string> launcher = {DROPFIX_LAUNCHER};
  if (options.program.empty()) {
    words.insert(words.end(), launcher.begin(), launcher.end());
    words.push_back(DropfixBinary());
  } else {
    words.push_back(options.program);
  }
  words.insert(words.end(), options.args.begin(), options.args.end());
  std::vector<char*> argv, envp;
  for (std::string& w : words) {
    argv.push_back(w.data());
  }
  argv.push_back(nullptr);
  for (std::string& e : env) {
    envp.push_back(e.data());
  }
  envp.push_back(nullptr);
  // The binary itself goes by absolute path; strace is looked up on PATH.
  execvpe(argv[0], argv.data(), envp.data());
  _exit(127);
}

std::string ReadAll(int fd) {
  std::string out;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {  // EIO on a pseudo-terminal once the child has gone
      break;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

RunResult Wait(pid_t pid, std::string out) {
  RunResult result;
  result.out = std::move(out);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

// PC colours have the red and blue bits the other way round from ANSI: ANSI 1 (red) becomes 4, and
// bright ANSI 2 (green) becomes 2 + 8 = 10.
int PcColor(int ansi, bool bright) {
  static constexpr int kPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kPc[ansi & 7] + (bright ? 8 : 0);
}

}  // namespace

std::string DropfixBinary() { return DROPFIX_BINARY; }

bool ForWindows() { return DROPFIX_FOR_WINDOWS; }

RunResult Run(const std::filesystem::path& dir, const RunOptions& options) {
  if (options.terminal) {
    int master = -1;
    winsize size{25, 80, 0, 0};
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
      ExecChild(dir, options);
    }
    std::string out = ReadAll(master);
    close(master);
    return Wait(pid, std::move(out));
  }
  int fds[2];
  if (pipe(fds) != 0) {
    return {};
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDERR_FILENO);
    ExecChild(dir, options);
  }
  close(fds[1]);
  std::string out = ReadAll(fds[0]);
  close(fds[0]);
  // A Windows program's lines end in CR LF; their text is what counts.
  if (ForWindows()) {
    for (std::size_t at = out.find("\r\n"); at != std::string::npos; at = out.find("\r\n", at)) {
      out.erase(at, 1);
    }
  }
  return Wait(pid, std::move(out));
}

// A line takes the colour of its first character that is not a space; a blank line takes the
// colour in force at its newline. Colour state carries over from line to line, as on a terminal.
std::vector<ColoredLine> ColoredLines(const std::string& output, bool* cleared) {
  std::vector<ColoredLine> lines;
  int ansi = -1;
  bool bold = false;
  bool bright = false;
  bool seen_clear = false;
  std::string text;
  bool line_open = false;
  int line_color = -1;
  auto color_now = [&] { return ansi < 0 ? -1 : PcColor(ansi, bold || bright); };
  for (std::size_t i = 0; i < output.size(); ++i) {
    const char c = output[i];
    if (c == '\x1b' && i + 1 < output.size() && output[i + 1] == '[') {
      std::size_t j = i + 2;
      while (j < output.size() && !(output[j] >= '@' && output[j] <= '~')) {
        ++j;
      }
      const std::string params = output.substr(i + 2, j - i - 2);
      const char final = j < output.size() ? output[j] : '\0';
      if (final == 'J' && (params == "2" || params.empty())) {
        seen_clear = seen_clear || lines.empty();
      } else if (final == 'm') {
        std::size_t p = 0;
        // The loop runs at least once, so the empty list in "\x1b[m" counts as 0, a reset. "1;32"
        // sets bold, then ANSI 2, giving PC colour 10.
        do {
          const std::size_t q = params.find(';', p);
          const std::string item = params.substr(p, q == std::string::npos ? std::string::npos : q - p);
          const int n = item.empty() ? 0 : std::atoi(item.c_str());
          if (n == 0) {
            ansi = -1, bold = false, bright = false;
          } else if (n == 1) {
            bold = true;
          } else if (n >= 30 && n <= 37) {
            ansi = n - 30, bright = false;
          } else if (n >= 90 && n <= 97) {
            ansi = n - 90, bright = true;
          } else if (n == 39) {
            ansi = -1;
          }
          p = q == std::string::npos ? q : q + 1;
        } while (p != std::string::npos);
      }
      i = j;
      continue;
    }
    if (c == '\x1b' && i + 2 < output.size() && output[i + 1] == '(') {  // character set choice
      i += 2;
      continue;
    }
    // The cast keeps UTF-8 bytes, negative where char is signed, from being dropped as control
    // characters.
    if (c == '\r' || (static_cast<unsigned char>(c) < 0x20 && c != '\n')) {
      continue;
    }
    if (c == '\n') {
      lines.push_back({line_open ? line_color : color_now(), text});
      text.clear();
      line_open = false;
      continue;
    }
    if (!line_open && c != ' ') {
      line_open = true;
      line_color = color_now();
    }
    text += c;
  }
  if (!text.empty()) {
    lines.push_back({line_open ? line_color : color_now(), text});
  }
  if (cleared != nullptr) {
    *cleared = seen_clear;
  }
  return lines;
}

}  // namespace dropfix::test
