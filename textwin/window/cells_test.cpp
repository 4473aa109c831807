// Cells without the text cursor: clearing parts of the interior, scrolling
// it, one cell at a window position, a character repeated, and tab stops.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "textwin/output.h"
#include "textwin/testing/window_fixture.h"

namespace textwin {
namespace {

using Position = std::pair<int, int>;

// Runs clearing, scrolling and single-cell output on a small bordered window, once per video path.
// Each row starts with its own number, and the fill character and text attribute differ from what
// the rows were written with, so the cells show which of them an operation touched and with what.
// A test places the cursor, runs an operation, compares the rows as text and then checks the
// window's and the screen's cursor together. Tab stops are plain arithmetic and are tested apart,
// without a window.
class CellsTest : public WindowTest, public ::testing::WithParamInterface<VideoPath> {
 protected:
  // Interior rows 1-4 and columns 1-10 of the screen, rows "r0#######" ...
  void SetUp() override {
    WindowTest::SetUp();
    take(GetParam());
    ASSERT_EQ(wopen(0, 0, 5, 11, 0, 0x1B, 0x1A), 1);
    write_rows();
    // Set after the window is opened and its rows are written, so a dot on the screen can only
    // come from a later clear.
    _winfo.fill_char = '.';
    wtextattr(0x4F);
  }
  // With wprintc, since text in the last cell would scroll.
  static void write_rows() {
    for (int row = 0; row < 4; ++row) {
      const std::string text = std::string("r") + std::to_string(row) + "########";
      for (int col = 0; col < 10; ++col) {
        wprintc(row, col, 0x1A, text[static_cast<std::size_t>(col)]);
      }
    }
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> all;
    for (int row = 0; row < 4; ++row) {
      all.push_back(interior_row(row));
    }
    return all;
  }
  void expect_cursor(Position at) const {
    EXPECT_EQ(window_cursor(), at);
    // The border is one cell wide, so window position (1, 6) must be screen position (2, 7).
    EXPECT_EQ(screen_cursor(), Position(at.first + 1, at.second + 1));
  }
};

TEST_P(CellsTest, WclreolClearsToTheEndOfTheRowInTheTextAttribute) {
  wgotoxy(1, 6);
  EXPECT_EQ(wclreol(), WERR_NONE);
  // The cursor is at screen column 7 and the interior ends at column 10, so 10 - 7 + 1 = 4 cells
  // are cleared.
  EXPECT_EQ(rows(), (std::vector<std::string>{"r0########", "r1####....", "r2########", "r3########"}));
  EXPECT_EQ(screen.attr_at(2, 7), 0x4F);
  EXPECT_EQ(screen.attr_at(2, 6), 0x1A);
  expect_cursor({1, 6});
}

TEST_P(CellsTest, WclreosClearsToTheEndOfTheInteriorAndKeepsTheCursor) {
  wgotoxy(1, 6);
  EXPECT_EQ(wclreos(), WERR_NONE);
  EXPECT_EQ(rows(), (std::vector<std::string>{"r0########", "r1####....", "..........", ".........."}));
  // The rows below the cursor are cleared from the interior's left edge, not from the cursor's
  // column.
  EXPECT_EQ(screen.attr_at(4, 1), 0x4F);
  EXPECT_EQ(screen.char_at(5, 1), 0xC4);  // the border stays
  expect_cursor({1, 6});
}

// The clears write their cells as printc does, so a text attribute set
// before the monochrome map was switched on is mapped on the way out.
TEST_P(CellsTest, WclreolAndWclreosWriteThroughTheMonochromeMap) {
  const struct {
    const char* name;
    std::int16_t (*clear)();
  } cases[] = {{"wclreol", wclreol}, {"wclreos", wclreos}};
  for (const auto& c : cases) {
    // The previous case leaves the map on. wtextattr would then store the mapped value, and the
    // mapping on output would no longer be what is tested.
    _vinfo.mono_map = 0;
    wtextattr(0x4F);
    _vinfo.mono_map = 1;
    wgotoxy(2, 4);
    EXPECT_EQ(c.clear(), WERR_NONE);
    EXPECT_EQ(screen.cells[3 * 80 + 5], cell_word('.', 0x0F)) << c.name;
    EXPECT_EQ(screen.cells[3 * 80 + 10], cell_word('.', 0x0F)) << c.name;
    EXPECT_EQ(_winfo.active->text_attr, 0x4F);
  }
  EXPECT_EQ(screen.attr_at(4, 1), 0x0F);  // the row below, by wclreos
}

TEST_P(CellsTest, WcclearClearsEverythingInItsAttributeAndHomesTheCursor) {
  wgotoxy(2, 3);
  EXPECT_EQ(wcclear(0x2E), WERR_NONE);
  EXPECT_EQ(rows(), std::vector<std::string>(4, ".........."));
  EXPECT_EQ(screen.attr_at(3, 5), 0x2E);
  // The attribute passed to wcclear serves that one clear: the window's text and interior
  // attributes both stay.
  EXPECT_EQ(_winfo.active->text_attr, 0x4F);
  EXPECT_EQ(_winfo.active->window_attr, 0x1A);
  expect_cursor({0, 0});
}

TEST_P(CellsTest, WscrollMovesTheInteriorAndBlanksWhatItUncovers) {
  // Spaces, although fill_char is a dot here: scrolling does not use the fill character.
  const std::string blank(10, ' ');
  // Direction 1 moves the rows up and 0 moves them down. With four rows, 3 down leaves only r0, in
  // the last row, while a count of 0, or of 4 and more, blanks them all.
  const struct {
    int count;
    int direction;
    std::vector<std::string> rows;
  } cases[] = {
      {1, 1, {"r1########", "r2########", "r3########", blank}},
      {2, 1, {"r2########", "r3########", blank, blank}},
      {1, 0, {blank, "r0########", "r1########", "r2########"}},
      {3, 0, {blank, blank, blank, "r0########"}},
      {0, 1, {blank, blank, blank, blank}},
      {4, 0, {blank, blank, blank, blank}},
      {9, 1, {blank, blank, blank, blank}},
  };
  for (const auto& c : cases) {
    write_rows();
    wgotoxy(2, 3);
    EXPECT_EQ(wscroll(c.count, c.direction), WERR_NONE);
    EXPECT_EQ(rows(), c.rows) << c.count << (c.direction ? " up" : " down");
    for (int row = 1; row <= 4; ++row) {
      if (interior_row(row - 1) == blank) {
        EXPECT_EQ(screen.attr_at(row, 5), 0x1A);  // the window's attribute
      }
    }
    EXPECT_EQ(screen.row_text(0).substr(0, 12), std::string("\xDA") + std::string(10, '\xC4') + "\xBF");
    expect_cursor({2, 3});
  }
}

TEST_P(CellsTest, WprintcPlacesOneCellAndMovesNeitherCursor) {
  wgotoxy(2, 3);
  _vinfo.mono_map = 1;
  // The last cell of the interior, where wprintc writes without scrolling.
  EXPECT_EQ(wprintc(3, 9, 0x1E, 'Z'), WERR_NONE);
  EXPECT_EQ(screen.cells[4 * 80 + 10], cell_word('Z', 0x0F));
  EXPECT_EQ(_winfo.active->text_attr, 0x4F);
  expect_cursor({2, 3});
  const Snapshot before = snapshot();
  // One step outside each of the four sides: below, right, above and left.
  for (const Position& bad : {Position{4, 0}, Position{0, 10}, Position{-1, 0}, Position{0, -1}}) {
    EXPECT_EQ(wprintc(bad.first, bad.second, 0x1E, 'Z'), WERR_COORD);
    EXPECT_EQ(_winfo.error, WERR_COORD);
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_P(CellsTest, WdupcWritesThroughWputcAndACountOfNoneLeavesTheStatus) {
  wgotoxy(0, 7);
  // From column 7 three characters fill columns 7 to 9, and the fourth wraps to the start of row
  // 1, leaving the cursor at (1, 1).
  EXPECT_EQ(wdupc('+', 4), WERR_NONE);
  EXPECT_EQ(rows()[0], "r0#####+++");
  EXPECT_EQ(rows()[1], "+1########");
  expect_cursor({1, 1});
  wdupc('\n', 2);
  expect_cursor({3, 0});
  // 77 is none of the status codes, so getting it back shows that the stored status was returned
  // unchanged.
  _winfo.error = 77;
  EXPECT_EQ(wdupc('+', 0), 77);
  EXPECT_EQ(wdupc('+', -3), 77);
  expect_cursor({3, 0});
}

INSTANTIATE_TEST_SUITE_P(Paths, CellsTest, kAllVideoPaths,
                         [](const auto& param_info) { return path_name(param_info.param); });

TEST(Tabstop, IsTheNextMultipleOfTheWidthPastTheColumn) {
  // The stop lies strictly past the column: 7 gives 8, but 8 gives 16. Widths 0 and -2 act like 1,
  // so column 3 gives 4.
  const struct {
    int col, width, stop;
  } cases[] = {{0, 8, 8}, {7, 8, 8}, {8, 8, 16}, {15, 4, 16}, {0, 1, 1}, {5, 3, 6}, {3, 0, 4}, {3, -2, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(tabstop(c.col, c.width), c.stop) << c.col << " " << c.width;
  }
}

}  // namespace
}  // namespace textwin
