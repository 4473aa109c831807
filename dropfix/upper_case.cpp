// UpperCase: ASCII letters only, so that a word with letters outside ASCII
// is compared with them unchanged.
#include "dropfix/upper_case.h"

namespace dropfix {

std::string UpperCase(std::string_view text) {
  std::string upper(text.substr(0, kMaxStringLength));
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return upper;
}

}  // namespace dropfix
