// A program started through a shell with an environment of the test's own:
// its command line run under `env -i` with only the variables given, so
// that nothing of the test runner's environment (its locale, TMUX,
// NO_COLOR) reaches it, whatever the shell in between sets.
#pragma once

#include <string>
#include <vector>

#include "tests/support/test_environment.h"

namespace test_support {

// What every such program gets: the variables every test keeps, and the
// terminal and the locale that the pty harness would set.
inline std::vector<std::string> plain_environment(const std::string& term) {
  const Setting settings[] = {{"TERM", term}, {"LC_ALL", "C.UTF-8"}};
  return test_environment(settings);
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
