// The tests' own environment reduced to the kept variables (Linux: the
// whole environment cleared, then those set again).
#include <cstdlib>

#include "tests/support/test_environment.h"

namespace test_support {

void use_test_environment() {
  const std::vector<std::string> kept = test_environment();
  ::clearenv();
  for (const std::string& entry : kept) {
    const std::size_t equals = entry.find('=');
    ::setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
  }
}

}  // namespace test_support
