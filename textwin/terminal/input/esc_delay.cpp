// ESCDELAY read as digits only: anything else, or nothing, is the default
// wait; a number past the maximum is held at it.
#include "textwin/terminal/input/esc_delay.h"

#include <string_view>

namespace textwin::platform {

int esc_delay_from(const char* value) {
  if (value == nullptr || *value == '\0') {
    return kDefaultEscDelayMs;
  }
  int ms = 0;
  for (const char c : std::string_view(value)) {
    if (c < '0' || c > '9') {
      return kDefaultEscDelayMs;
    }
    // Held at the maximum as it grows, so no number of digits overflows.
    if (ms <= kMaxEscDelayMs) {
      ms = ms * 10 + (c - '0');
    }
  }
  return ms < kMaxEscDelayMs ? ms : kMaxEscDelayMs;
}

}  // namespace textwin::platform
