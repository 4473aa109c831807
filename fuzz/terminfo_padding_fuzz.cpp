// terminfo strings with delays anywhere: what is left never holds "$<", is
// never longer, and a string without '$' comes back as it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "textwin/terminal/entry/terminfo_padding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view cap(reinterpret_cast<const char*>(data), size);
  const std::string bare = textwin::platform::without_padding(cap);
  if (bare.find("$<") != std::string::npos || bare.size() > cap.size()) {
    std::abort();
  }
  if (cap.find('$') == std::string_view::npos && bare != cap) {
    std::abort();
  }
  return 0;
}
