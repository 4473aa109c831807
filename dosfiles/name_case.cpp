// Names compared as DOS compares them: ASCII letters without case, every
// other byte as it is. The same on every system.
#include <algorithm>

#include "dosfiles/file_lookup.h"

namespace dosfiles {

namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace dosfiles
