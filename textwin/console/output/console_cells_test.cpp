// Frames as console cells: glyphs and attributes across whole (but blink),
// the frame placed in a larger window, marks, and only what changed written.
#include "textwin/console/output/console_cells.h"

#include <gtest/gtest.h>

namespace textwin::console {
namespace {

using platform::Frame;
using platform::kMark;

TEST(ConsoleCells, ACellKeepsItsGlyphAndAttributeButTheBlink) {
  const struct {
    platform::FrameCell cell;
    ConsoleCell console;
  } cases[] = {
      {0x1E41, {u'A', 0x1E}},
      {0x53B0, {u'\u2591', 0x53}},  // light shade in SKIMCFG's pattern colours
      {0x1BCD, {u'\u2550', 0x1B}},  // a double line
      {0x9F01, {u'\u263A', 0x1F}},  // a picture of the PC's, never a control
      {0x0700, {u' ', 0x07}},       // NUL shows blank
      {kMark | 0x1E1E, {u'\u25B2', kMarkAttribute}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(console_cell(c.cell), c.console) << std::hex << c.cell;
  }
}

TEST(ConsoleCells, TheFrameStandsWhereTheViewPlacedItInABlankMargin) {
  std::array<platform::CellWord, platform::kCellCount> cells{};
  cells.fill(0x1F58);  // 'X' white on blue
  Frame frame = platform::whole_screen(cells, platform::Cursor{});
  frame.terminal_rows = 30;
  frame.terminal_cols = 100;
  frame.row = 2;
  frame.col = 10;
  const ConsoleScreen screen = console_screen(frame);
  ASSERT_EQ(screen.cells.size(), 3000u);
  EXPECT_EQ(screen.at(2, 10), (ConsoleCell{u'X', 0x1F}));
  EXPECT_EQ(screen.at(26, 89), (ConsoleCell{u'X', 0x1F}));
  EXPECT_EQ(screen.at(1, 10), ConsoleCell{});
  EXPECT_EQ(screen.at(2, 9), ConsoleCell{});
  EXPECT_EQ(screen.at(27, 89), ConsoleCell{});
  EXPECT_EQ(screen.at(26, 90), ConsoleCell{});
}

TEST(ConsoleCells, OnlyTheChangedRunOfEachRowIsWritten) {
  ConsoleScreen before{3, 10, std::vector<ConsoleCell>(30)};
  ConsoleScreen after = before;
  EXPECT_TRUE(changed_runs(before, after).empty());
  after.cells[12].ch = u'a';
  after.cells[15].attributes = 0x1E;
  after.cells[29].ch = u'z';
  EXPECT_EQ(changed_runs(before, after), (std::vector<ChangedRun>{{1, 2, 5}, {2, 9, 9}}));
  const ConsoleScreen larger{2, 12, std::vector<ConsoleCell>(24)};
  EXPECT_EQ(changed_runs(before, larger), (std::vector<ChangedRun>{{0, 0, 11}, {1, 0, 11}}));
}

TEST(ConsoleCells, TheNoticeStandsOnTheFirstRowCut) {
  const ConsoleScreen screen = notice_screen(3, 8, "Enlarge to 20x5");
  EXPECT_EQ(screen.at(0, 0).ch, u'E');
  EXPECT_EQ(screen.at(0, 6).ch, u'e');
  EXPECT_EQ(screen.at(0, 7).ch, u' ');
  EXPECT_EQ(screen.at(1, 0), ConsoleCell{});
}

TEST(ConsoleCells, CursorShapes) {
  EXPECT_EQ(console_cursor(platform::CursorShape::underline), (ConsoleCursor{25, true}));
  EXPECT_EQ(console_cursor(platform::CursorShape::block), (ConsoleCursor{100, true}));
  EXPECT_FALSE(console_cursor(platform::CursorShape::hidden).visible);
}

}  // namespace
}  // namespace textwin::console
