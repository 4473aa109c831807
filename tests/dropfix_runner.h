// Runs the real Dropfix program as a child process in a directory of its own,
// with standard output a pipe (plain text) or a pseudo-terminal, a chosen
// environment, optionally a file-size limit (a full disk) and a command in
// front of it (strace for injected kills and signals). A run that hangs is
// ended by SIGALRM after a minute.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dropfix::test {

struct RunOptions {
  std::vector<std::string> args;
  std::vector<std::string> env;     // added to PATH and LANG=C, replacing them
  bool terminal = false;            // standard output a pseudo-terminal
  long file_size_limit = -1;        // bytes; SIGXFSZ at its default: the program ignores it
  std::vector<std::string> prefix;  // runs `prefix... Dropfix args...`
  std::string program;              // another Dropfix than the one under test, run as it is
};

struct RunResult {
  std::string out;
  int exit_code = -1;  // -1 when a signal ended it
  int signal = 0;
};

std::string DropfixBinary();
// Whether the program is the Windows one, run under Wine: its plain text's
// CR LF comes back as LF, and it leaves its lock file (kWindowsLockFile).
bool ForWindows();
inline constexpr const char* kWindowsLockFile = "Skimmer.lck";
RunResult Run(const std::filesystem::path& dir, const RunOptions& options);

// One line of terminal output with the PC colour it was shown in (-1 for
// the terminal's own colour).
struct ColoredLine {
  int color;
  std::string text;
};

// Interprets, in a program's output to an xterm-like terminal, the SGR
// colour sequences (8 colours with bold, or 16) and the screen clear;
// `cleared` tells whether a clear came before the first line.
std::vector<ColoredLine> ColoredLines(const std::string& output, bool* cleared = nullptr);

}  // namespace dropfix::test
