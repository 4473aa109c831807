// terminfo strings with parameters, any bytes, and two parameters: where our
// reader takes the string, what it fills in is what tiparm fills in.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/entry/terminfo_params.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) {
    return 0;
  }
  const auto param = [data](std::size_t at) { return static_cast<int>(data[at]) - 8; };
  const int p1 = param(0);
  const int p2 = param(1) * (data[2] & 0x7F);
  const char* text = reinterpret_cast<const char*>(data + 3);
  const std::string cap(text, ::strnlen(text, size - 3));  // tiparm reads up to a NUL
  const auto steps = textwin::platform::ParamString::read(cap);
  if (steps && steps->format(p1, p2) != textwin::platform::tiparm_filled(cap, p1, p2)) {
    std::abort();
  }
  return 0;
}
