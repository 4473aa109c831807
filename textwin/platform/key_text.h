// Characters as the keyboard delivers them: UTF-8 from the terminal, code
// page 437 bytes to the library. A character the code page lacks has no key.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace textwin::platform::keys {

struct Utf8Char {
  std::size_t length = 0;      // bytes taken; 0 when the input ends inside the character
  std::optional<char32_t> ch;  // nothing when the bytes are not valid UTF-8
};

// Decodes the character at the front of bytes (which is not empty). Invalid
// input takes one byte, so that decoding always moves on.
Utf8Char decode_utf8(std::string_view bytes);

// The code page 437 byte that shows ch, if there is one (1-255).
std::optional<unsigned char> cp437_from_unicode(char32_t ch);

}  // namespace textwin::platform::keys
