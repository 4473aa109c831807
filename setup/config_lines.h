// The value lines of SKIM.CFG in their fixed order, shared by the reading
// and the writing so that both agree on which line feeds which buffer.
// Line 8 onwards carries the paging times and is handled by each side
// itself (read once into `paging`, written seven times).
#pragma once

#include <cstdint>

namespace skimcfg {

struct ValueLine {
  const char* key;  // padded to the value column, 24
  char* buffer;
  std::int16_t width;
};

// Lines 1 to 7.
extern const ValueLine kValueLines[7];

}  // namespace skimcfg
