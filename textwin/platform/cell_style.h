// How a PC attribute byte looks on a terminal. Curses numbers its colours in
// the ANSI order (1 red, 4 blue), the PC in its own (1 blue, 4 red); the PC's
// intensity bit becomes colours 8-15 where the terminal has sixteen, else bold;
// bit 7 is blink, so backgrounds are only ever the eight dark colours.
#pragma once

#include <cstdint>

namespace textwin::platform {

// The curses colour (0-7, the ANSI order) of a PC colour number 0-7.
std::uint8_t curses_colour(std::uint8_t pc_colour);

struct CellStyle {
  std::uint8_t foreground = 7;  // curses colour 0-15
  std::uint8_t background = 0;  // curses colour 0-7
  bool bold = false;
  bool blink = false;
  bool reverse = false;  // only on a terminal without colours
  bool operator==(const CellStyle&) const = default;
};

// colours: the terminal's number of colours (terminfo's colors). With fewer
// than 8 the colours are dropped: intensity is bold and any background other
// than black shows as reverse video.
CellStyle cell_style(std::uint8_t attribute, int colours);

}  // namespace textwin::platform
