// How the library reports: every operation that has a status stores it in
// _winfo.error and returns the same code, through report, so that no path
// can return one code and store another.
#pragma once

#include <cstdint>

#include "textwin/window.h"

namespace textwin {

inline std::int16_t report(std::int16_t code) {
  _winfo.error = code;
  return code;
}

}  // namespace textwin
