// The PC's eight colours against the ANSI order that terminals (and curses)
// number theirs in. The PC counts 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey; ANSI 0 black, 1 red, 2 green, 3 yellow,
// 4 blue, 5 magenta, 6 cyan, 7 white: the blue and red bits change places.
// The intensity bit (PC colours 8-15) is each program's own affair: colours
// 8-15, or bold, where a terminal has only eight.
#pragma once

#include <cstdint>

namespace dosfiles {

// The ANSI colour 0-7 of the PC colour's low three bits.
constexpr std::uint8_t ansi_colour(unsigned pc_colour) {
  constexpr std::uint8_t kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[pc_colour & 7];
}

}  // namespace dosfiles
