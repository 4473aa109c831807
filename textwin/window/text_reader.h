// The bytes of a text being written, read one at a time. A text ends at a
// NUL that is not an escape command's argument; where its length is known
// (wprintf's buffer) it also ends there, and an argument past that end is
// missing. A string handed to wputs has no known length: its caller puts
// every argument byte before the terminating NUL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace textwin {

class TextReader {
 public:
  static constexpr std::size_t kUnbounded = SIZE_MAX;

  TextReader(const char* text, std::size_t length) : next_(text), left_(length) {}

  // The next byte as an ordinary character: none at the end of the text.
  std::optional<int> character() {
    const std::optional<int> byte = argument();
    if (byte == 0) {
      left_ = 0;
      return std::nullopt;
    }
    return byte;
  }
  // The next byte as it stands, 0 included: none past the known length.
  std::optional<int> argument() {
    if (left_ == 0) {
      return std::nullopt;
    }
    --left_;
    return static_cast<unsigned char>(*next_++);
  }
  // Gives back the byte just read, to be read again as a character.
  void unread() {
    --next_;
    ++left_;
  }

 private:
  const char* next_;
  std::size_t left_;
};

}  // namespace textwin
