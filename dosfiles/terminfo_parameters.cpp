// A string read as tiparm reads it (terminfo(5)): after each '%' come
// printf's options in any order and number (digits, '.', '#', ' ', ':' and,
// after a ':', '-'), then the code, whatever byte it is. %% is a percent
// sign; %s prints a string and %l takes a string's length; %p, %P and %g
// take the byte after them as the parameter's or the variable's name, %'
// the character and its closing quote, and %{ its digits and the byte after
// them (the closing brace).
#include "dosfiles/terminfo_parameters.h"

#include <cstddef>

namespace dosfiles {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// From just after a '%' past printf's options: at the code.
std::size_t at_code(std::string_view s, std::size_t at) {
  bool minus_allowed = false;
  for (; at < s.size(); ++at) {
    const char c = s[at];
    if (c == ':') {
      minus_allowed = true;
    } else if (!(is_digit(c) || c == '.' || c == '#' || c == ' ' || (c == '-' && minus_allowed))) {
      break;
    }
  }
  return at;
}

}  // namespace

bool takes_numbers_only(std::string_view capability) {
  const std::string_view& s = capability;
  for (std::size_t at = 0; at < s.size(); ++at) {
    if (s[at] != '%') {
      continue;
    }
    at = at_code(s, at + 1);
    if (at >= s.size()) {
      break;
    }
    switch (s[at]) {
      case 's':
      case 'l': return false;
      case 'p':
      case 'P':
      case 'g': ++at; break;
      case '\'': at += 2; break;
      case '{':
        while (at + 1 < s.size() && is_digit(s[at + 1])) {
          ++at;
        }
        ++at;
        break;
      default: break;
    }
  }
  return true;
}

}  // namespace dosfiles
