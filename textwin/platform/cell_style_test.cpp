#include "textwin/platform/cell_style.h"

#include <gtest/gtest.h>

namespace textwin::platform {
namespace {

TEST(CellStyle, PcColoursInCursesOrder) {
  const std::uint8_t expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // black blue green cyan red magenta brown grey
  for (std::uint8_t pc = 0; pc < 8; ++pc) EXPECT_EQ(curses_colour(pc), expected[pc]) << int{pc};
}

TEST(CellStyle, AttributesOnSixteenEightAndNoColours) {
  struct Case {
    std::uint8_t attribute;
    int colours;
    CellStyle style;
  };
  const Case cases[] = {
      {0x07, 16, {7, 0, false, false, false}},   // light grey on black
      {0x1E, 16, {11, 4, false, false, false}},  // yellow on blue
      {0x1E, 8, {3, 4, true, false, false}},     // brown made bright by bold
      {0x08, 256, {8, 0, false, false, false}},  // dark grey
      {0x4F, 8, {7, 1, true, false, false}},     // white on red
      {0x8C, 16, {9, 0, false, true, false}},    // blinking light red
      {0xF0, 16, {0, 7, false, true, false}},    // blink bit, not a bright background
      {0x2A, 16, {10, 2, false, false, false}},  // light green on green
      {0x70, 0, {7, 0, false, false, true}},     // no colours: a background shows as reverse
      {0x0F, 2, {7, 0, true, false, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cell_style(c.attribute, c.colours), c.style)
        << std::hex << int{c.attribute} << " " << c.colours;
  }
}

}  // namespace
}  // namespace textwin::platform
