// The string helpers against their one-character-at-a-time definitions, on
// any bytes: same results, nothing written outside the buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "textwin/strings.h"

namespace {

using namespace textwin;

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

// Shifting left once, count times, as the helper is defined.
std::string shifted_left(std::string s, int count) {
  // substr(1) on an empty string would throw, so an empty string is handed back as it is.
  if (s.empty()) {
    return s;
  }
  for (int i = 0; i < count; ++i) {
    s = s.substr(1) + ' ';
  }
  return s;
}

// Each step drops the last character and puts a blank in front: "abc" shifted twice is "  a". The
// length stays the same, and a count past it leaves only blanks.
std::string shifted_right(std::string s, int count) {
  // Without this, size() - 1 would wrap round and each step would add a blank to an empty string.
  if (s.empty()) {
    return s;
  }
  for (int i = 0; i < count; ++i) {
    s = ' ' + s.substr(0, s.size() - 1);
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One byte for the count, one for the character and at least one of text.
  if (size < 3) {
    return 0;
  }
  const auto count = static_cast<std::int16_t>(data[0] % 80);
  const auto ch = static_cast<std::int16_t>(data[1]);
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string text(bytes.c_str());  // up to the first zero

  // strmid copies exactly count bytes as they stand.
  if (static_cast<std::size_t>(count) <= bytes.size()) {
    // The middle of the input: 10 bytes and a count of 4 start at 3, so start + count stays within
    // bytes.
    const auto start = static_cast<std::int16_t>((bytes.size() - static_cast<std::size_t>(count)) / 2);
    const auto mid = strmid(bytes.data(), start, count);
    check(mid != nullptr);
    check(std::memcmp(mid.get(), bytes.data() + start, static_cast<std::size_t>(count)) == 0);
    check(mid[static_cast<std::size_t>(count)] == '\0');
  }

  // An empty text counts as blank.
  int blank = 1;
  for (const char c : text) {
    blank &= (c == ' ' || (c >= '\t' && c <= '\r')) ? 1 : 0;
  }
  check(strblank(text.c_str()) == blank);

  // Room for the longer of the text and the padded result, plus the NUL.
  std::vector<char> buffer(std::max(text.size(), static_cast<std::size_t>(count)) + 1);
  std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
  strsetsz(buffer.data(), count);
  const std::string expected = static_cast<std::size_t>(count) < text.size()
                                   ? text.substr(0, static_cast<std::size_t>(count))
                                   : text + std::string(static_cast<std::size_t>(count) - text.size(), ' ');
  check(buffer.data() == expected);

  std::string left = text;
  std::string right = text;
  strshl(left.data(), count);
  strshr(right.data(), count);
  check(left == shifted_left(text, count));
  check(right == shifted_right(text, count));

  // The last position is the text's terminating NUL.
  for (std::size_t pos = 0; pos <= text.size(); ++pos) {
    const int result = touplow(text.c_str(), text.c_str() + pos, ch);
    check(result >= 0 && result <= 255);
    const int c = ch & 0xFF;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // strchr would also find a NUL, but text holds none before its end.
    const bool upper = pos == 0 || std::strchr(" ,-./_", text[pos - 1]) != nullptr;
    // Letter cases differ in bit 0x20: 'a' is 0x61, 'A' is 0x41.
    check(letter ? result == (upper ? (c & ~0x20) : (c | 0x20)) : result == c);
  }
  return 0;
}
