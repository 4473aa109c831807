// Text forms of the harness's values, for tests and their failure messages.
#include <termios.h>

#include <cstdio>

#include "tests/pty/pty_harness.h"

namespace pty {
namespace {

// The range of the code point picks the length: one byte below 0x80, two below 0x800, three below
// 0x10000, else four. U+2568 takes three: 0xE0 | 2, 0x80 | 0x15 and 0x80 | 0x28 give E2 95 A8.
void append_utf8(std::string& out, char32_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  auto byte = [](std::uint32_t v) { return static_cast<char>(v); };
  if (u < 0x80) {
    out += byte(u);
  } else if (u < 0x800) {
    out += byte(0xC0 | (u >> 6));
    out += byte(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += byte(0xE0 | (u >> 12));
    out += byte(0x80 | ((u >> 6) & 0x3F));
    out += byte(0x80 | (u & 0x3F));
  } else {
    out += byte(0xF0 | (u >> 18));
    out += byte(0x80 | ((u >> 12) & 0x3F));
    out += byte(0x80 | ((u >> 6) & 0x3F));
    out += byte(0x80 | (u & 0x3F));
  }
}

}  // namespace

std::string Cell::utf8() const {
  if (chars.empty()) {
    // Width 0 is the second column of a wide character, whose glyph the cell to its left already
    // gives; a space here would shift the rest of the row by one.
    return width == 0 ? "" : " ";
  }
  std::string out;
  for (char32_t c : chars) {
    append_utf8(out, c);
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const Colour& colour) {
  switch (colour.kind) {
    case Colour::Kind::terminal_default: return out << "default";
    case Colour::Kind::palette: return out << "palette " << int{colour.index};
    case Colour::Kind::rgb:
      return out << "rgb(" << int{colour.red} << "," << int{colour.green} << "," << int{colour.blue} << ")";
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, CursorShape shape) {
  switch (shape) {
    case CursorShape::block: return out << "block";
    case CursorShape::underline: return out << "underline";
    case CursorShape::bar: return out << "bar";
  }
  return out;
}

// GNU stty -g: the four flag words, then every control character, in hex.
std::string stty_settings_of(int tty_fd) {
  termios tio{};
  if (tcgetattr(tty_fd, &tio) != 0) {
    // An empty string tells a failed read from real settings, which hold at least the four flag
    // words.
    return "";
  }
  char buffer[32];
  std::string out;
  for (tcflag_t flags : {tio.c_iflag, tio.c_oflag, tio.c_cflag, tio.c_lflag}) {
    // Only the first word finds out empty, so colons stand between fields and none leads.
    std::snprintf(buffer, sizeof buffer, "%s%lx", out.empty() ? "" : ":", static_cast<unsigned long>(flags));
    out += buffer;
  }
  // The whole c_cc array goes in, in index order, so that the text can be compared directly with
  // what stty -g prints.
  for (cc_t c : tio.c_cc) {
    std::snprintf(buffer, sizeof buffer, ":%lx", static_cast<unsigned long>(c));
    out += buffer;
  }
  return out;
}

}  // namespace pty
