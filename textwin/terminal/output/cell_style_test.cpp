#include "textwin/terminal/output/cell_style.h"

#include <gtest/gtest.h>

namespace textwin::platform {
namespace {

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
      {0x0F, 2, {7, 0, true, false, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cell_style(c.attribute, c.colours), c.style)
        << std::hex << int{c.attribute} << " " << c.colours;
  }
}

// Without colours the setup screen's pairs stay apart: the fields (white on
// cyan) reversed, the field being edited (white on red) and the pattern
// (cyan on magenta) underlined, the window (blue) and its shadow (dark grey
// on black) plain, every intensity bold.
TEST(CellStyle, WithoutColoursByBackground) {
  struct Case {
    std::uint8_t attribute;
    bool bold, reverse, underline;
  };
  const Case cases[] = {
      {0x07, false, false, false}, {0x1A, true, false, false}, {0x08, true, false, false},
      {0x3F, true, true, false},   {0x4F, true, false, true},  {0x53, false, false, true},
      {0x2A, true, true, false},   {0x60, false, true, false}, {0x70, false, true, false},
      {0xF0, false, true, false},
  };
  for (const int colours : {0, 2}) {
    for (const auto& c : cases) {
      CellStyle want;
      want.bold = c.bold;
      want.reverse = c.reverse;
      want.underline = c.underline;
      want.blink = (c.attribute & 0x80) != 0;
      EXPECT_EQ(cell_style(c.attribute, colours), want) << std::hex << int{c.attribute} << " " << colours;
    }
  }
}

TEST(CellStyle, NoColorSetAndNotEmptyTakesTheColoursAway) {
  EXPECT_EQ(colours_to_use(256, nullptr), 256);
  EXPECT_EQ(colours_to_use(256, ""), 256);
  EXPECT_EQ(colours_to_use(256, "1"), 0);
  EXPECT_EQ(colours_to_use(8, "no"), 0);
}

}  // namespace
}  // namespace textwin::platform
