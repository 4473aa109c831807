#include "textwin/platform/terminfo_padding.h"

namespace textwin::platform {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The length of the delay at the front of text, which starts with "$<";
// 0 when it is not well formed.
std::size_t delay_length(std::string_view text) {
  std::size_t i = 2;
  const std::size_t first_digit = i;
  while (i < text.size() && digit(text[i])) ++i;
  if (i == first_digit) return 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && digit(text[i])) ++i;
  }
  while (i < text.size() && (text[i] == '*' || text[i] == '/')) ++i;
  return i < text.size() && text[i] == '>' ? i + 1 : 0;
}

}  // namespace

std::string without_padding(std::string_view cap) {
  std::string out;
  out.reserve(cap.size());
  while (!cap.empty()) {
    if (cap.starts_with("$<")) {
      const std::size_t length = delay_length(cap);
      cap.remove_prefix(length > 0 ? length : 1);
      continue;
    }
    out += cap.front();
    cap.remove_prefix(1);
  }
  return out;
}

}  // namespace textwin::platform
