// Rectangles: the six border styles, box_'s drawing order where edges meet
// (one-row, one-column, one-cell boxes), fill_, and the saved-area block of
// wsave and wrestore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textwin/testing/window_fixture.h"

namespace textwin {
namespace {

using BoxTest = WindowTest;

// Draws rectangles on the emulated screen and compares the cells with what the drawing rules
// predict. The box tests index a style's string with BoxPart to build the rows they expect. The
// fill and saved-area tests run once per video path: each selects its path first, and most take a
// snapshot to compare with afterwards, so that a stray write shows as a difference. A block from
// wsave belongs to the test until wrestore frees it.
std::string style(int box_type) { return std::string(_box_table[box_type]); }

// The characters are spelled out again instead of being read from the table, so an accidental edit
// there fails here. Comparing strings also compares lengths, which catches a missing character.
TEST_F(BoxTest, TheSixStylesHoldThirteenCharactersEach) {
  const char* expected[] = {
      "\xDA\xC4\xBF\xB3\xB3\xC0\xC4\xD9\xC5\xC3\xB4\xC2\xC1",
      "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC\xCE\xCC\xB9\xCB\xCA",
      "\xD6\xC4\xB7\xBA\xBA\xD3\xC4\xBD\xD7\xC7\xB6\xD2\xD0",
      "\xD5\xCD\xB8\xB3\xB3\xD4\xCD\xBE\xD8\xC6\xB5\xD1\xCF",
      "\xDC\xDC\xDC\xDD\xDE\xDF\xDF\xDF\xDD\xDD\xDD\xDD\xDD",
      "             ",
  };
  for (int type = 0; type < kBoxTypes; ++type) {
    EXPECT_EQ(style(type), expected[type]) << type;
  }
}

TEST_F(BoxTest, ABoxDrawsItsEdgesAndCornersAndLeavesTheInsideAlone) {
  for (int type = 0; type < kBoxTypes; ++type) {
    // Some styles share characters, such as the 0xC4 edge, so without the reset a part left
    // undrawn could pass on what the previous style had put there.
    screen.reset();
    printc(4, 6, 0x07, 'x');
    box_(2, 3, 6, 10, type, 0x1B);
    const std::string s = style(type);
    // Columns 3 to 10 are eight cells: two corners and 10 - 3 - 1 = 6 cells of edge.
    const std::string top = s[kBoxTopLeft] + std::string(6, s[kBoxTop]) + s[kBoxTopRight];
    const std::string bottom = s[kBoxBottomLeft] + std::string(6, s[kBoxBottom]) + s[kBoxBottomRight];
    EXPECT_EQ(screen.row_text(2).substr(3, 8), top) << type;
    EXPECT_EQ(screen.row_text(6).substr(3, 8), bottom) << type;
    for (int row = 3; row <= 5; ++row) {
      EXPECT_EQ(screen.char_at(row, 3), static_cast<unsigned char>(s[kBoxLeft]));
      EXPECT_EQ(screen.char_at(row, 10), static_cast<unsigned char>(s[kBoxRight]));
      EXPECT_EQ(screen.attr_at(row, 3), 0x1B);
      EXPECT_EQ(screen.attr_at(row, 10), 0x1B);
    }
    EXPECT_EQ(screen.row_text(3).substr(4, 6), "      ");
    EXPECT_EQ(screen.row_text(4).substr(4, 6), "  x   ");
    EXPECT_EQ(screen.attr_at(4, 5), 0x07);
    EXPECT_EQ(screen.row_text(1), std::string(80, ' '));
    EXPECT_EQ(screen.row_text(7), std::string(80, ' '));
  }
}

// Where edges meet, the later write wins: the order is top and bottom edge
// per column, left and right edge per row, then the four corners.
TEST_F(BoxTest, BoxesOfOneRowOrOneColumnShowWhatWasDrawnLast) {
  // In the second case the width is 10 - 10 - 1 = -1, so no top or bottom edge is drawn. Rows 3 to
  // 5 get the left, then the right edge in the same cell, and at row 2 the top-right corner 0xBF
  // replaces the top-left 0xDA.
  const struct {
    int top, left, bottom, right, type;
    int row;
    std::string expected;  // of that row from column left (or down column left)
    bool down;
  } cases[] = {
      {4, 10, 4, 15, 4, 4, "\xDF\xDF\xDF\xDF\xDF\xDF", false},  // half blocks: the bottom edge wins
      {2, 10, 6, 10, 0, 2, "\xBF\xB3\xB3\xB3\xD9", true},       // top-right, edges, bottom-right
      {2, 10, 6, 10, 4, 2, "\xDC\xDE\xDE\xDE\xDF", true},       // the right edge wins
      {3, 3, 3, 3, 0, 3, "\xD9", false},                        // one cell: bottom-right
      {5, 20, 5, 21, 1, 5, "\xC8\xBC", false},                  // two cells: bottom corners
      {8, 30, 9, 30, 2, 8, "\xB7\xBD", true},                   // two rows: right corners
  };
  for (const auto& c : cases) {
    screen.reset();
    box_(c.top, c.left, c.bottom, c.right, c.type, 0x1B);
    std::string shown;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      const int step = static_cast<int>(i);
      const int row = c.down ? c.row + step : c.row;
      const int col = c.down ? c.left : c.left + step;
      shown.push_back(static_cast<char>(screen.char_at(row, col)));
    }
    EXPECT_EQ(shown, c.expected) << c.top << "," << c.left << "," << c.bottom << "," << c.right;
  }
}

TEST_F(BoxTest, ABoxTypeOutsideTheTableDrawsNothing) {
  // 6 is the first index past the table and -1 the last before it. The result is compared with a
  // newly built screen, so nothing may be drawn earlier in this test.
  box_(2, 3, 6, 10, 6, 0x1B);
  box_(2, 3, 6, 10, -1, 0x1B);
  EXPECT_EQ(screen.cells, platform::Headless().cells);
}

class FillTest : public WindowTest, public ::testing::WithParamInterface<VideoPath> {};

TEST_P(FillTest, FillCoversTheRectangleExactlyOnEveryPath) {
  take(GetParam());
  paint_background();
  const Snapshot before = snapshot();
  // The rectangle ends at the last column, so a run one cell too long would spill into column 0 of
  // the next row, where the comparison with the background finds it.
  fill_(3, 70, 5, 79, 0x1B0, 0x1E);  // only the low byte of ch counts
  for (int row = 0; row < platform::kScreenRows; ++row) {
    for (int col = 0; col < platform::kScreenCols; ++col) {
      const auto i = static_cast<std::size_t>(row * 80 + col);
      const bool inside = row >= 3 && row <= 5 && col >= 70;
      EXPECT_EQ(screen.cells[i], inside ? cell_word(0xB0, 0x1E) : before.cells[i]) << row << "," << col;
    }
  }
  // The BIOS writes each row from its first cell, where it leaves the cursor.
  const auto cursor = GetParam() == VideoPath::via_bios ? std::make_pair(5, 70) : std::make_pair(3, 4);
  EXPECT_EQ(screen_cursor(), cursor);
}

TEST_P(FillTest, AnInvertedRectangleFillsNothing) {
  take(GetParam());
  paint_background();
  const Snapshot before = snapshot();
  // Inverted by rows, then by columns. The second has two valid rows, so it needs the width
  // itself, 5 - 9 + 1 = -3, to count as nothing to write.
  fill_(5, 5, 4, 9, 'x', 0x1E);
  fill_(5, 9, 6, 5, 'x', 0x1E);
  EXPECT_EQ(snapshot(), before);
}

TEST_P(FillTest, WsaveHoldsTheCornersThenTheCellsRowByRowAndWrestoreFreesIt) {
  take(GetParam());
  paint_background();
  const Snapshot before = snapshot();
  const std::size_t held = allocation::blocks_held();
  CellWord* saved = wsave(2, 77, 4, 79);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(allocation::blocks_held(), held + 1);
  EXPECT_EQ((std::vector<CellWord>(saved, saved + 4)), (std::vector<CellWord>{2, 77, 4, 79}));
  // The cells follow the four corner words, three to a row: i = 5 gives row 2 + 1 = 3 and column
  // 77 + 2 = 79.
  for (int i = 0; i < 9; ++i) {
    const int row = 2 + i / 3;
    const int col = 77 + i % 3;
    EXPECT_EQ(saved[4 + i], before.cells[static_cast<std::size_t>(row * 80 + col)]) << i;
  }
  // Wiping the whole screen first means that the old cells can only come back from the saved
  // block.
  fill_(0, 0, 24, 79, ' ', 0x07);
  wrestore(saved);
  EXPECT_EQ(allocation::blocks_held(), held);
  for (int row = 2; row <= 4; ++row) {
    for (int col = 77; col <= 79; ++col) {
      const auto i = static_cast<std::size_t>(row * 80 + col);
      EXPECT_EQ(screen.cells[i], before.cells[i]);
    }
  }
  // This cell directly follows the last restored one, (4, 79), in screen order, so it shows that
  // wrestore stopped in time.
  EXPECT_EQ(screen.char_at(5, 0), ' ');
}

TEST_P(FillTest, WsaveOfAnInvertedRectangleHoldsOnlyItsCorners) {
  take(GetParam());
  CellWord* saved = wsave(5, 5, 4, 9);
  ASSERT_NE(saved, nullptr);
  // Taken after wsave, so the comparison covers wrestore alone, which must still be called to free
  // a block without cells.
  const Snapshot before = snapshot();
  wrestore(saved);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(BoxTest, WsaveReturnsNullAndReadsNothingWhenMemoryIsShort) {
  take(VideoPath::via_bios);  // where reading would move the cursor
  const Snapshot before = snapshot();
  allocation::fail_nth(1);
  EXPECT_EQ(wsave(0, 0, 24, 79), nullptr);
  // Confirms that the armed failure was really met, so the null comes from the refused allocation.
  EXPECT_TRUE(allocation::failure_happened());
  EXPECT_EQ(snapshot(), before);
}

// GoogleTest puts this text into the test names, so path_name must give each path a distinct name
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, FillTest, kAllVideoPaths,
                         [](const auto& param_info) { return path_name(param_info.param); });

}  // namespace
}  // namespace textwin
