// How a PC attribute byte looks on a terminal. Curses numbers its colours in
// the ANSI order (1 red, 4 blue), the PC in its own (1 blue, 4 red), as
// dosfiles/pc_colours.h turns them; the PC's intensity bit becomes colours
// 8-15 where the terminal has sixteen, else bold; bit 7 is blink, so
// backgrounds are only ever the eight dark colours.
//
// Without colours (a terminal that has none, or NO_COLOR) the background
// decides between reverse video, underline and neither, so that the PC's
// colour pairs stay apart: the light backgrounds (green, cyan, brown, light
// grey, which the PC's monochrome mapping shows reversed too) as reverse
// video, red and magenta as underline, black and blue plain. Intensity is
// bold, blink is blink.
#pragma once

#include <cstdint>

namespace textwin::platform {

struct CellStyle {
  std::uint8_t foreground = 7;  // curses colour 0-15
  std::uint8_t background = 0;  // curses colour 0-7
  bool bold = false;
  bool blink = false;
  bool reverse = false;    // only without colours, or with default_colours
  bool underline = false;  // only without colours
  // The terminal's own colours instead of the two above: what the back end
  // draws of its own (the marks of a cut view), never a PC attribute.
  bool default_colours = false;
  bool operator==(const CellStyle&) const = default;
};

// colours: the number of colours to use (terminfo's colors, 0 under
// NO_COLOR). With fewer than 8 the colours are dropped as described above.
CellStyle cell_style(std::uint8_t attribute, int colours);

// The terminal's own colours in reverse video.
CellStyle reverse_video();

// The colours to draw with: terminfo's count, or none when NO_COLOR is set
// and not empty (no-color.org); no_color is getenv("NO_COLOR").
int colours_to_use(int terminfo_colours, const char* no_color);

}  // namespace textwin::platform
