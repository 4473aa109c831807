// Characters typed in a locale whose encoding is not UTF-8 (ISO 8859-1,
// KOI8-R, ...): the terminal sends them in that encoding, and the C
// library's multibyte conversion of that locale turns them into Unicode,
// from which the key decoder takes their code page 437 byte. The locale is
// held apart from the program's own (which stays as it is), so nothing else
// in the process changes.
#pragma once

#include <locale.h>

#include <string_view>

#include "textwin/platform/key_text.h"

namespace textwin::platform {

class LocaleText {
 public:
  // The locale of that name ("" for the one LC_ALL, LC_CTYPE or LANG
  // choose); one that is not installed converts nothing but ASCII.
  explicit LocaleText(const char* name);
  ~LocaleText();
  LocaleText(const LocaleText&) = delete;
  LocaleText& operator=(const LocaleText&) = delete;

  // The character at the front of bytes (not empty), as decode_utf8 gives
  // it: the bytes it takes (0 while the bytes end inside it), and nothing
  // for bytes the locale cannot convert (one byte is then taken).
  keys::Utf8Char decode(std::string_view bytes) const;

 private:
  locale_t locale_;
};

}  // namespace textwin::platform
