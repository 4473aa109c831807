// PC attribute bytes to terminal styles.
#include "textwin/terminal/output/cell_style.h"

#include "dosfiles/environment.h"
#include "dosfiles/pc_colours.h"

namespace textwin::platform {

namespace {

// Without colours, by PC background colour: black, blue, green, cyan, red,
// magenta, brown, light grey.
constexpr bool kReversed[8] = {false, false, true, true, false, false, true, true};
constexpr bool kUnderlined[8] = {false, false, false, false, true, true, false, false};

}  // namespace

CellStyle cell_style(std::uint8_t attribute, int colours) {
  const bool intense = (attribute & 0x08) != 0;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  if (colours < 8) {
    const int background = (attribute >> 4) & 7;
    style.bold = intense;
    style.reverse = kReversed[background];
    style.underline = kUnderlined[background];
    return style;
  }
  style.foreground = dosfiles::ansi_colour(attribute & 7u);
  style.background = dosfiles::ansi_colour(attribute >> 4u);
  if (colours >= 16) {
    if (intense) {
      style.foreground = static_cast<std::uint8_t>(style.foreground + 8);
    }
  } else {
    style.bold = intense;
  }
  return style;
}

CellStyle reverse_video() {
  CellStyle style;
  style.reverse = true;
  style.default_colours = true;
  return style;
}

int colours_to_use(int terminfo_colours, const char* no_color) {
  return dosfiles::no_color_asked(no_color) ? 0 : terminfo_colours;
}

}  // namespace textwin::platform
