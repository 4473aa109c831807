// The two decisions as plain text comparisons: no locale is loaded and no
// variable is read here, so that the tests give the values directly.
#include "dosfiles/environment.h"

#include <string_view>

namespace dosfiles {

namespace {

const char* first_set(const char* lc_all, const char* lc_ctype, const char* lang) {
  for (const char* value : {lc_all, lc_ctype, lang}) {
    if (value != nullptr && *value != '\0') {
      return value;
    }
  }
  return nullptr;
}

std::string_view codeset_of(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  std::string_view codeset = dot == std::string_view::npos ? locale : locale.substr(dot + 1);
  return codeset.substr(0, codeset.find('@'));
}

// "utf8" once hyphens are dropped and letters folded to lower case.
bool names_utf8(std::string_view codeset) {
  constexpr std::string_view kUtf8 = "utf8";
  std::size_t matched = 0;
  for (const char c : codeset) {
    if (c == '-') {
      continue;
    }
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (matched == kUtf8.size() || lower != kUtf8[matched]) {
      return false;
    }
    ++matched;
  }
  return matched == kUtf8.size();
}

}  // namespace

bool locale_is_utf8(const char* lc_all, const char* lc_ctype, const char* lang) {
  const char* chosen = first_set(lc_all, lc_ctype, lang);
  return chosen != nullptr && names_utf8(codeset_of(chosen));
}

bool no_color_asked(const char* no_color) { return no_color != nullptr && *no_color != '\0'; }

}  // namespace dosfiles
