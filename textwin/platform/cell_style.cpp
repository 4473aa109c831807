// PC attribute bytes to terminal styles.
#include "textwin/platform/cell_style.h"

namespace textwin::platform {

std::uint8_t curses_colour(std::uint8_t pc_colour) {
  // The blue and red bits change places; green stays in the middle.
  static constexpr std::uint8_t kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[pc_colour & 7];
}

CellStyle cell_style(std::uint8_t attribute, int colours) {
  const bool intense = (attribute & 0x08) != 0;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  if (colours < 8) {
    style.bold = intense;
    style.reverse = (attribute & 0x70) != 0;
    return style;
  }
  style.foreground = curses_colour(attribute & 7);
  style.background = curses_colour(static_cast<std::uint8_t>(attribute >> 4));
  if (colours >= 16) {
    if (intense) style.foreground = static_cast<std::uint8_t>(style.foreground + 8);
  } else {
    style.bold = intense;
  }
  return style;
}

}  // namespace textwin::platform
