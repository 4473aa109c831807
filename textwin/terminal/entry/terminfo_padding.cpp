// terminfo's delays cut out of a string in one pass; a "$<" that starts no
// well-formed delay stays as text, but never as the start of one.
#include "textwin/terminal/entry/terminfo_padding.h"

namespace textwin::platform {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The length of the delay at the front of text, which starts with "$<";
// 0 when it is not well formed.
std::size_t delay_length(std::string_view text) {
  std::size_t i = 2;
  const std::size_t first_digit = i;
  while (i < text.size() && digit(text[i])) {
    ++i;
  }
  if (i == first_digit) {
    return 0;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && digit(text[i])) {
      ++i;
    }
  }
  while (i < text.size() && (text[i] == '*' || text[i] == '/')) {
    ++i;
  }
  return i < text.size() && text[i] == '>' ? i + 1 : 0;
}

}  // namespace

std::string without_padding(std::string_view cap) {
  std::string out;
  out.reserve(cap.size());
  while (!cap.empty()) {
    const std::size_t delay = cap.starts_with("$<") ? delay_length(cap) : 0;
    if (delay > 0) {
      cap.remove_prefix(delay);
      continue;
    }
    // A '<' after a '$' (left over, or met on either side of a delay) is
    // dropped: nothing may read as the start of a delay.
    if (cap.front() != '<' || out.empty() || out.back() != '$') {
      out += cap.front();
    }
    cap.remove_prefix(1);
  }
  return out;
}

}  // namespace textwin::platform
