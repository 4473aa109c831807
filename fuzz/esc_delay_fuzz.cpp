// ESCDELAY as the environment may hold it: any bytes up to a NUL. The wait
// is always within [0, kMaxEscDelayMs], and a plain number within that
// range is taken as it stands.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "textwin/terminal/input/esc_delay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace textwin::platform;
  const std::string value(reinterpret_cast<const char*>(data), size);
  const int ms = esc_delay_from(value.c_str());
  if (ms < 0 || ms > kMaxEscDelayMs) {
    std::abort();
  }
  const bool plain =
      !value.empty() && value.size() < 4 && value.find_first_not_of("0123456789") == std::string::npos;
  if (plain && std::atoi(value.c_str()) <= kMaxEscDelayMs && ms != std::atoi(value.c_str())) {
    std::abort();
  }
  return 0;
}
