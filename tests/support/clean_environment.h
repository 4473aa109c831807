// A program started with an environment of the test's own: its command line
// run under `env -i` with only the variables given, so that nothing of the
// test runner's environment (its locale, TMUX, NO_COLOR, HOME) reaches it.
#pragma once

#include <string>
#include <vector>

namespace test_support {

// What every such program gets: a PATH of the system's directories, and
// the terminal and the locale that the pty harness would set. No HOME, so
// that no terminfo entry of a user's own is found.
inline std::vector<std::string> plain_environment(const std::string& term) {
  return {"PATH=/usr/bin:/bin", "TERM=" + term, "LC_ALL=C.UTF-8"};
}

// argv run with exactly these variables ("NAME=value").
inline std::vector<std::string> in_environment(const std::vector<std::string>& variables,
                                               const std::vector<std::string>& argv) {
  std::vector<std::string> line = {"/usr/bin/env", "-i"};
  line.insert(line.end(), variables.begin(), variables.end());
  line.insert(line.end(), argv.begin(), argv.end());
  return line;
}

}  // namespace test_support
