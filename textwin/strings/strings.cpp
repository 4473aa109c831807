// The string helpers. Lengths are those of terminated strings; counts come
// as 16-bit signed numbers, and a count of zero or less moves nothing.
#include "textwin/strings.h"

#include <algorithm>
#include <cstring>

namespace textwin {

namespace {

bool starts_word(char c) { return c == ' ' || c == ',' || c == '-' || c == '.' || c == '/' || c == '_'; }

}  // namespace

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int strblank(const char* str) {
  for (; *str != '\0'; ++str) {
    if (!is_blank(*str)) {
      return 0;
    }
  }
  return 1;
}

std::unique_ptr<char[], allocation::Release> strmid(const char* str, std::int16_t start, std::int16_t count) {
  if (count < 0) {
    return nullptr;
  }
  const auto size = static_cast<std::size_t>(count);
  std::unique_ptr<char[], allocation::Release> result(allocation::allocate<char>(size + 1));
  if (result) {
    std::memcpy(result.get(), str + start, size);
    result[size] = '\0';
  }
  return result;
}

char* strsetsz(char* str, std::int16_t n) {
  if (n < 0) {
    return str;
  }
  const auto want = static_cast<std::size_t>(n);
  const std::size_t len = std::strlen(str);
  if (want > len) {
    std::memset(str + len, ' ', want - len);
  }
  str[want] = '\0';
  return str;
}

// Shifting count times by one place is shifting once by count places, with
// everything gone once count reaches the length.
char* strshl(char* str, std::int16_t count) {
  const std::size_t len = std::strlen(str);
  if (len == 0 || count <= 0) {
    return str;
  }
  const std::size_t by = std::min(len, static_cast<std::size_t>(count));
  std::memmove(str, str + by, len - by);
  std::memset(str + len - by, ' ', by);
  return str;
}

char* strshr(char* str, std::int16_t count) {
  const std::size_t len = std::strlen(str);
  if (len == 0 || count <= 0) {
    return str;
  }
  const std::size_t by = std::min(len, static_cast<std::size_t>(count));
  std::memmove(str + by, str, len - by);
  std::memset(str, ' ', by);
  return str;
}

int touplow(const char* buffer, const char* pos, int ch) {
  const int c = ch & 0xFF;
  const bool upper = pos == buffer || starts_word(pos[-1]);
  if (upper && c >= 'a' && c <= 'z') {
    return c - 'a' + 'A';
  }
  if (!upper && c >= 'A' && c <= 'Z') {
    return c - 'A' + 'a';
  }
  return c;
}

}  // namespace textwin
