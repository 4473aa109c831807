// terminfo's % codes (terminfo(5)): %% a percent sign; %'c' and %{nn}
// constants (tiparm takes the digits after %{ whether a brace follows or
// not); %p, %P and %g followed by the parameter or variable they
// name; and printf's forms, %[[:]flags][width[.precision]][doxXs], of which
// the s prints a string, and %l, a string's length. What tiparm takes for
// printf's options before the letter is wider than that (an l after them,
// bytes that are no option), so whatever comes between the % and the
// first letter is passed over.
#include "dosfiles/terminfo_parameters.h"

#include <cstddef>

namespace dosfiles {

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool takes_numbers_only(std::string_view capability) {
  const std::string_view& s = capability;
  for (std::size_t at = 0; at < s.size(); ++at) {
    if (s[at] != '%' || ++at >= s.size()) {
      continue;
    }
    switch (s[at]) {
      case '%': continue;
      case '\'': at += 2; continue;  // the character and its closing quote
      case '{':                      // its digits, and the closing brace where there is one
        while (at + 1 < s.size() && s[at + 1] >= '0' && s[at + 1] <= '9') {
          ++at;
        }
        if (at + 1 < s.size() && s[at + 1] == '}') {
          ++at;
        }
        continue;
      case 'p':
      case 'P':
      case 'g': ++at; continue;  // the parameter's or the variable's name
      default:
        while (at < s.size() && !is_letter(s[at]) && s[at] != '%') {
          ++at;
        }
        if (at < s.size() && (s[at] == 's' || s[at] == 'l')) {
          return false;
        }
        if (at < s.size() && s[at] == '%') {
          --at;  // a code of its own
        }
    }
  }
  return true;
}

}  // namespace dosfiles
