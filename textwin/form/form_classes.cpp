// The character classes of the seventeen format characters. Letters and
// digits are ASCII only: a byte outside 0x20 to 0x7E belongs to no class but
// those that take every character (?) or every character but a few (F, W).
#include <cstring>

#include "textwin/form.h"

namespace textwin {

namespace {

bool digit(int c) { return c >= '0' && c <= '9'; }
bool letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool printable(int c) { return c >= 0x20 && c <= 0x7E; }
// Whether c is one of the characters of list (never the terminator).
bool among(int c, const char* list) { return c > 0 && c <= 0xFF && std::strchr(list, c) != nullptr; }

// The characters that file names may not hold; W lets the two wildcards in.
constexpr const char* kNotInFileNames = "*?;,=+<>|/[]\"";
constexpr const char* kNotInWildcardNames = ";,=+<>|/[]\"";

struct CharacterClass {
  char format_char;
  bool (*admits)(int c);
};

constexpr CharacterClass kClasses[] = {
    {'#', [](int c) { return digit(c); }},
    {'9', [](int c) { return digit(c) || among(c, "+-."); }},
    {'%', [](int c) { return digit(c) || c == ' '; }},
    {'*', [](int c) { return printable(c); }},
    {'?', [](int) { return true; }},
    {'A', [](int c) { return letter(c) || c == ' '; }},
    {'L', [](int c) { return letter(c) || c == ' '; }},
    {'M', [](int c) { return letter(c) || c == ' '; }},
    {'U', [](int c) { return letter(c) || c == ' '; }},
    {'D', [](int c) { return digit(c) || among(c, "-/"); }},
    {'F', [](int c) { return !among(c, kNotInFileNames); }},
    {'W', [](int c) { return !among(c, kNotInWildcardNames); }},
    {'H', [](int c) { return digit(c) || among(c, "ABCDEFabcdef"); }},
    {'T', [](int c) { return digit(c) || among(c, "()- "); }},
    {'P', [](int c) { return letter(c) || digit(c) || c == ' '; }},
    {'X', [](int c) { return letter(c) || digit(c) || c == ' '; }},
    {'Y', [](int c) { return among(c, "YNyn"); }},
};

}  // namespace

int cvaltype(int ch, int format_char) {
  for (const CharacterClass& cls : kClasses) {
    if (static_cast<unsigned char>(cls.format_char) == format_char) {
      return cls.admits(ch) ? 1 : 0;
    }
  }
  return -1;
}

}  // namespace textwin
