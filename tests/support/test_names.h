// Names for parameterised tests that run once per terminal: the TERM value
// with every character that a test name cannot hold as an underscore, so
// that "xterm-256color" reads as xterm_256color in ctest's list.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

inline std::string term_test_name(std::string_view term) {
  std::string name(term);
  for (char& c : name) {
    const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!fits) {
      c = '_';
    }
  }
  return name;
}

}  // namespace test_support
