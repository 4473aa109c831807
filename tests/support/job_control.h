// Test support for job control: an interactive bash to run a program under,
// with an environment of its own, and a process's state and child read from
// /proc. bash matters here: its `fg` of a job that runs in the background
// (after `bg`, or a `kill -CONT` from outside) sends no SIGCONT, where
// dash's does.
#pragma once

#include <sys/types.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/clean_environment.h"

namespace test_support {

inline constexpr const char* kBashPrompt = "bash$ ";

// The command line of an interactive bash that starts with nothing of the
// machine's or the test runner's environment: no startup files, no history
// file, the prompt kBashPrompt, HOME at `home`.
inline std::vector<std::string> interactive_bash(const std::string& term, const std::string& home) {
  std::vector<std::string> variables = plain_environment(term);
  variables.insert(variables.end(), {"HOME=" + home, "HISTFILE=", "PS1=bash$ "});
  return in_environment(variables, {"bash", "--norc", "--noprofile", "-i"});
}

// The state letter of /proc/PID/stat: 'R' running, 'S' sleeping, 'T'
// stopped...; '?' when there is no such process.
inline char process_state(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto paren = stat.rfind(')');
  return paren == std::string::npos || paren + 2 >= stat.size() ? '?' : stat[paren + 2];
}

// The first child of a process (a shell's job); 0 when it has none.
inline pid_t first_child(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  long child = 0;
  return in >> child ? static_cast<pid_t>(child) : 0;
}

}  // namespace test_support
