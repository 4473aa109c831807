// The video BIOS over the platform's cells: scrolling a rectangle, writing
// at the cursor, and the cursor registers.
#include <gtest/gtest.h>

#include <string>

#include "textwin/testing/screen_fixture.h"

namespace textwin {
namespace {

// Draws a small lettered rectangle inside a ring of '#', so that a scroll reaching one cell too
// far shows in the ring. The cursor is parked away from both, since a scroll must not move it.
class BiosTest : public ScreenTest {
 protected:
  // Rows 5 to 9 of columns 10 to 12 hold "A" to "E"; every cell around the
  // rectangle holds '#'.
  void SetUp() override {
    ScreenTest::SetUp();
    screen.reset();
    for (int row = 4; row <= 10; ++row) {
      for (int col = 9; col <= 13; ++col) {
        const bool inside = row >= 5 && row <= 9 && col >= 10 && col <= 12;
        printc(row, col, inside ? 0x1E : 0x07, inside ? 'A' + row - 5 : '#');
      }
    }
    gotoxy_(20, 30);
  }

  // Column 11 from row 5 to row 9, as text.
  std::string column() const {
    std::string text;
    for (int row = 5; row <= 9; ++row) {
      text.push_back(static_cast<char>(screen.char_at(row, 11)));
    }
    return text;
  }

  void expect_surroundings_kept() const {
    for (int row = 4; row <= 10; ++row) {
      EXPECT_EQ(screen.char_at(row, 9), '#');
      EXPECT_EQ(screen.char_at(row, 13), '#');
    }
    for (int col = 9; col <= 13; ++col) {
      EXPECT_EQ(screen.char_at(4, col), '#');
      EXPECT_EQ(screen.char_at(10, col), '#');
    }
    EXPECT_EQ(screen.cursor.row, 20);
    EXPECT_EQ(screen.cursor.col, 30);
  }
};

// With a height of 5, up 2 copies rows 7 to 9 onto 5 to 7 and blanks 8 and 9, giving "CDE  ". Down
// 3 moves only A and B, to rows 8 and 9. Counts of 0, or of 5 and more, move nothing and blank all
// five rows.
TEST_F(BiosTest, ScrollMovesRowsAndBlanksTheUncoveredOnes) {
  const struct {
    bool up;
    int count;
    const char* column;
  } cases[] = {
      {true, 1, "BCDE "},  {true, 2, "CDE  "},    {true, 4, "E    "},  {true, 5, "     "},
      {true, 0, "     "},  {true, 9, "     "},    {false, 1, " ABCD"}, {false, 3, "   AB"},
      {false, 0, "     "}, {false, 200, "     "},
  };
  for (const auto& c : cases) {
    // Redraws the rectangle, because the case before has scrolled it.
    SetUp();
    if (c.up) {
      bios::scroll_up(c.count, 0x4F, 5, 10, 9, 12);
    } else {
      bios::scroll_down(c.count, 0x4F, 5, 10, 9, 12);
    }
    SCOPED_TRACE((c.up ? "up " : "down ") + std::to_string(c.count));
    EXPECT_EQ(column(), c.column);
    for (int row = 5; row <= 9; ++row) {
      // Moved rows must bring their own 0x1E along; only uncovered rows take the scroll's 0x4F.
      const bool blank = c.column[row - 5] == ' ';
      EXPECT_EQ(screen.attr_at(row, 10), blank ? 0x4F : 0x1E);
      // Column 12 must match column 11, which shows that the full width of the row moved.
      EXPECT_EQ(screen.char_at(row, 12), screen.char_at(row, 11));
    }
    expect_surroundings_kept();
  }
}

TEST_F(BiosTest, ScrollClipsItsRectangleToTheScreen) {
  for (int row = 20; row <= 24; ++row) {
    printc(row, 79, 0x07, 'a' + row - 20);
  }
  // Clipping leaves rows 20 to 24 of column 79. Without it, columns 80 to 85 would address the
  // start of the following rows, as the addressing is linear.
  bios::scroll_up(1, 0x07, 20, 79, 30, 85);
  std::string last_column;
  for (int row = 20; row <= 24; ++row) {
    last_column.push_back(static_cast<char>(screen.char_at(row, 79)));
  }
  EXPECT_EQ(last_column, "bcde ");
  EXPECT_EQ(screen.char_at(0, 0), ' ');      // nothing wrapped round
  bios::scroll_down(1, 0x07, 7, 12, 5, 12);  // bottom above top: nothing
  bios::scroll_down(1, 0x07, 5, 12, 9, 11);  // right left of left: nothing
  EXPECT_EQ(column(), "ABCDE");
}

TEST_F(BiosTest, WriteAtCursorRepeatsWithoutMovingTheCursorAndStopsAtTheLastCell) {
  gotoxy_(24, 77);
  // Only the low bytes count: character 0xB0, attribute 0x53. The cursor is on cell 24 * 80 + 77 =
  // 1997, so three of the five cells fit before the last cell, 1999.
  bios::write_char_attr(0x1B0, 0x153, 5);
  EXPECT_EQ(screen.row_text(24).substr(76), " \xB0\xB0\xB0");
  EXPECT_EQ(screen.attr_at(24, 79), 0x53);
  EXPECT_EQ(screen.cursor.row, 24);
  EXPECT_EQ(screen.cursor.col, 77);
  EXPECT_EQ(screen.cells[0], 0x0720);
  gotoxy_(0, 80);  // linear: the first cell of row 1
  bios::write_char_attr('Q', 0x07, 1);
  EXPECT_EQ(screen.char_at(1, 0), 'Q');
  EXPECT_EQ(bios::read_char_attr(), 0x0751);
}

TEST_F(BiosTest, CursorRegistersAreBytes) {
  // 259 keeps its low byte 3, and -1 becomes 255. Cell 495 is row 6, column 15, to the right of
  // the ring, so it still reads as a start blank.
  bios::set_cursor_position(256 + 3, -1);
  bios::set_cursor_type(0x120, 0x107);
  const bios::CursorState state = bios::read_cursor();
  EXPECT_EQ(state.row, 3);
  EXPECT_EQ(state.col, 255);
  EXPECT_EQ(state.start, 0x20);
  EXPECT_EQ(state.end, 0x07);
  EXPECT_EQ(bios::read_char_attr(), 0x0720);  // (3, 255) is cell 495
}

}  // namespace
}  // namespace textwin
