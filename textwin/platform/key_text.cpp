// UTF-8 decoding of typed characters and their code page 437 bytes.
#include "textwin/platform/key_text.h"

#include <array>
#include <cstdint>

#include "dosfiles/cp437.h"

namespace textwin::platform::keys {
namespace {

// Characters typed for a glyph that the table gives another code point
// (Greek beta and mu, the ohm sign, the element-of sign).
struct Alias {
  char32_t ch;
  unsigned char byte;
};
constexpr std::array<Alias, 4> kAliases = {{
    {0x03B2, 0xE1},
    {0x03BC, 0xE6},
    {0x2126, 0xEA},
    {0x2208, 0xEE},
}};

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

Utf8Char decode_utf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) {
    return {1, lead};
  }
  std::size_t length = 0;
  char32_t ch = 0;
  char32_t least = 0;  // smallest code point of that length: shorter forms are overlong
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, ch = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, ch = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, ch = lead & 0x07u, least = 0x10000;
  } else {
    return {1, std::nullopt};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) {
      return {0, std::nullopt};
    }
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (!is_continuation(b)) {
      return {1, std::nullopt};
    }
    ch = (ch << 6) | (b & 0x3Fu);
  }
  if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    return {length, std::nullopt};
  }
  return {length, ch};
}

std::optional<unsigned char> cp437_from_unicode(char32_t ch) {
  if (ch == 0) {
    return std::nullopt;
  }
  for (int byte = 1; byte < 256; ++byte) {
    if (dosfiles::cp437_to_unicode(static_cast<std::uint8_t>(byte)) == ch) {
      return static_cast<unsigned char>(byte);
    }
  }
  for (const Alias& alias : kAliases) {
    if (alias.ch == ch) {
      return alias.byte;
    }
  }
  return std::nullopt;
}

}  // namespace textwin::platform::keys
