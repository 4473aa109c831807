#include "tests/support/test_environment.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace test_support {

namespace {

// HOME for the tools that read their configuration there (git, dpkg);
// TMPDIR for TempDirectory; USER and LOGNAME for those that ask who runs
// them. The sanitizers' options are the tester's choice of how to run.
constexpr std::array<std::string_view, 8> kKept = {
    "PATH", "HOME", "TMPDIR", "USER", "LOGNAME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"};

}  // namespace

std::span<const std::string_view> kept_variables() { return kKept; }

std::vector<std::string> test_environment(std::span<const Setting> settings) {
  std::vector<std::string> env;
  for (const std::string_view name : kKept) {
    const bool set_by_test =
        std::any_of(settings.begin(), settings.end(), [&](const Setting& s) { return s.first == name; });
    const std::string variable(name);
    if (const char* value = std::getenv(variable.c_str()); value != nullptr && !set_by_test) {
      env.push_back(variable + "=" + value);
    }
  }
  for (const auto& [name, value] : settings) {
    env.push_back(name + "=" + value);
  }
  return env;
}

}  // namespace test_support
