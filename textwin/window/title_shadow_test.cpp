// Titles in the top border (placements, cuts, replacing and removing) and
// shadows (the cells they cover, blink kept, lifted exactly), also when
// memory runs out.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "textwin/testing/window_fixture.h"

namespace textwin {
namespace {

// Every test here starts with window 1 open on top. A failed ASSERT in SetUp keeps the test body
// from running, so no test draws a title without its window.
class TitleTest : public WindowTest {
 protected:
  // The form window of the setup program: top border row 9, columns 12-67,
  // so the title has the 54 cells of columns 13-66.
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(wopen(9, 12, 19, 67, 0, 0x1B, 0x1A), 1);
  }
  // Columns 12 to 67 are 56 cells, both corners included, so index 0 of the result is screen
  // column 12.
  std::string top_row() const { return screen.row_text(9).substr(12, 56); }
  // The top border as drawn, with text from column col.
  static std::string border_with(const std::string& text, int col) {
    std::string row = "\xDA" + std::string(54, '\xC4') + "\xBF";
    // Overwrites as many border cells as the text is long, so the row stays 56 characters; an
    // empty text gives the plain border.
    row.replace(static_cast<std::size_t>(col - 12), text.size(), text);
    return row;
  }
};

TEST_F(TitleTest, EachPlacementKeepsBorderBesideTheTextWhereThereIsRoom) {
  // With start 13 and width 54, a centred text of 31 begins at 13 + 27 - 15 = 25. Right placement
  // leaves 54 - 31 - 1 = 22 cells before it, giving 35. Left placement needs len <= 51 to step in
  // one cell, so 52 falls back to 13. Positions 0 and 7 take the default branch and are placed
  // right.
  const struct {
    int position;
    std::size_t len;
    int col;  // first column of the text
  } cases[] = {
      {kTitleCentre, 31, 25},
      {kTitleLeft, 31, 14},
      {0, 31, 35},
      {kTitleRight, 31, 35},
      {7, 31, 35},
      {kTitleLeft, 51, 14},
      {kTitleLeft, 52, 13},
      {kTitleCentre, 52, 14},
      {kTitleCentre, 53, 13},
      {kTitleRight, 51, 15},
      {kTitleRight, 52, 15},
      {kTitleRight, 53, 14},
      {kTitleRight, 54, 13},
      {kTitleCentre, 0, 40},
      {kTitleCentre, 1, 40},
  };
  // All cases share one window. From the second on the window already holds a title, so wtitle
  // redraws the border first and nothing of a longer earlier text remains beside a shorter one.
  for (const auto& c : cases) {
    const std::string text(c.len, 'T');
    EXPECT_EQ(wtitle(text.c_str(), c.position, 0x1E), WERR_NONE);
    EXPECT_EQ(top_row(), border_with(text, c.col)) << "position " << c.position << " length " << c.len;
    for (int col = 12; col <= 67; ++col) {
      const bool in_text = col >= c.col && col < c.col + static_cast<int>(c.len);
      EXPECT_EQ(screen.attr_at(9, col), in_text ? 0x1E : 0x1B) << col;
    }
  }
}

TEST_F(TitleTest, TheFormTitleStandsCentredFromColumn25To55) {
  wtitle("[ ESC to Abort or F10 to save ]", kTitleCentre, 0x1E);
  EXPECT_EQ(screen.row_text(9).substr(25, 31), "[ ESC to Abort or F10 to save ]");
  // The text is 31 characters long and ends at column 55, so the cells on either side must still
  // be border line.
  EXPECT_EQ(screen.char_at(9, 24), 0xC4);
  EXPECT_EQ(screen.char_at(9, 56), 0xC4);
}

TEST_F(TitleTest, ATitleLongerThanTheBorderIsCutAndStartsAfterTheCorner) {
  const std::string text = std::string(54, 'a') + "bcdef";
  // The length of 59 counts as width + 1 = 55, which fits none of the placements, so all three
  // start at column 13 and show 54 characters.
  for (const int position : {kTitleLeft, kTitleCentre, kTitleRight}) {
    wtitle(text.c_str(), position, 0x1E);
    EXPECT_EQ(top_row(), "\xDA" + std::string(54, 'a') + "\xBF") << position;
  }
  // Compares pointers, not characters: the window keeps the caller's full text, and the cut
  // affects only the drawn copy.
  EXPECT_EQ(_winfo.active->title, text.c_str());
}

TEST_F(TitleTest, ANewTitleWipesTheOldOneAndNullRemovesIt) {
  const char* first = "A much longer first title";
  const char* second = "Short";
  wtitle(first, kTitleLeft, 0x1E);
  // The first title covers columns 14 to 38 and the second only 14 to 18; the cells from 19 on
  // become border again only through the redraw.
  wtitle(second, kTitleLeft, 0x1E);
  EXPECT_EQ(top_row(), border_with(second, 14));
  EXPECT_EQ(_winfo.active->title, second);
  EXPECT_EQ(wtitle(nullptr, kTitleLeft, 0x1E), WERR_NONE);
  EXPECT_EQ(top_row(), border_with("", 13));
  EXPECT_EQ(screen.attr_at(9, 14), 0x1B);
  EXPECT_EQ(_winfo.active->title, nullptr);
}

// A rectangle past the byte range would have given the title a negative
// width; refused by wopen, the title has no window to go to.
TEST_F(TitleTest, ARectangleTheRecordCannotHoldGetsNoWindowAndNoTitle) {
  for (const auto& [top, left, bottom, right] : {std::array{0, 0, 1, 256}, std::array{-5, -5, 3, 3}}) {
    // Drops the window opened by SetUp; otherwise wtitle would find it active and give it the
    // title instead of reporting WERR_NOWINDOW.
    reset_library();
    EXPECT_EQ(wopen(top, left, bottom, right, 0, 0x1B, 0x1A), 0);
    EXPECT_EQ(_winfo.error, WERR_COORD);
    EXPECT_EQ(wtitle("x", kTitleCentre, 0x1E), WERR_NOWINDOW);
    EXPECT_EQ(wtitle("x", kTitleLeft, 0x1E), WERR_NOWINDOW);
  }
}

TEST_F(TitleTest, ABorderlessWindowKeepsTheTitleButShowsNothing) {
  ASSERT_EQ(wopen(2, 2, 5, 30, kBoxNone, 0x1B, 0x1A), 2);
  const Snapshot before = snapshot();
  EXPECT_EQ(wtitle("Title", kTitleCentre, 0x1E), WERR_NONE);
  EXPECT_EQ(snapshot(), before);
  EXPECT_STREQ(_winfo.active->title, "Title");
}

TEST_F(TitleTest, WithoutMemoryForTheCopyTheTitleIsUnchanged) {
  const char* old_title = "Old";
  wtitle(old_title, kTitleLeft, 0x1E);
  const int allocations =
      fail_each_allocation([&] { EXPECT_EQ(wtitle("New", kTitleLeft, 0x1E), _winfo.error); },
                           [&] {
                             EXPECT_EQ(_winfo.error, WERR_NOMEM);
                             EXPECT_EQ(_winfo.active->title, old_title);
                             // The border was redrawn first, so the old title is already wiped.
                             EXPECT_EQ(top_row(), border_with("", 13));
                           });
  // The cut copy is the one block wtitle takes.
  EXPECT_EQ(allocations, 1);
  EXPECT_EQ(top_row(), border_with("New", 14));
}

TEST_F(TitleTest, WithoutMemoryAFirstTitleLeavesTheScreenAsItWas) {
  const Snapshot before = snapshot();
  // The window has no title yet, so wtitle skips the border redraw and fails before it has drawn
  // anything, unlike the replacement in the test above.
  allocation::fail_nth(1);
  EXPECT_EQ(wtitle("Title", kTitleLeft, 0x1E), WERR_NOMEM);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(_winfo.active->title, nullptr);
}

class ShadowTest : public WindowTest, public ::testing::WithParamInterface<VideoPath> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    take(GetParam());
  }
  // The shadow is two columns wide on the right, starting one row below the top, and one row high
  // underneath, starting two columns in. For the window 9,12 to 19,67 that is rows 10 to 19 in
  // columns 68 and 69, and row 20 from column 14 to 69.
  static bool in_shadow(int row, int col, int top, int left, int bottom, int right) {
    const bool side = row >= top + 1 && row <= bottom && (col == right + 1 || col == right + 2);
    const bool under = row == bottom + 1 && col >= left + 2 && col <= right + 2;
    return side || under;
  }
};

TEST_P(ShadowTest, TheShadowDarkensTheCellsRightAndBelowAndKeepsTheirBlink) {
  paint_background();
  ASSERT_EQ(wopen(9, 12, 19, 67, 0, 0x1B, 0x1A), 1);
  const Snapshot opened = snapshot();
  EXPECT_EQ(wshadow(0x08), WERR_NONE);
  for (int row = 0; row < platform::kScreenRows; ++row) {
    for (int col = 0; col < platform::kScreenCols; ++col) {
      const auto i = static_cast<std::size_t>(row * 80 + col);
      // A shadowed cell keeps its character and takes attribute 0x08 plus its own blink bit, the
      // top bit of the high byte: 0x9F becomes 0x88, 0x1F becomes 0x08.
      const CellWord old = opened.cells[i];
      const CellWord expected =
          in_shadow(row, col, 9, 12, 19, 67) ? cell_word(old, 0x08 | ((old >> 8) & 0x80)) : old;
      EXPECT_EQ(screen.cells[i], expected) << row << "," << col;
    }
  }
  EXPECT_EQ(screen_cursor(), std::make_pair(10, 13));
  EXPECT_EQ(wshadoff(), WERR_NONE);
  EXPECT_EQ(snapshot(), opened);
  EXPECT_EQ(_winfo.active->shadow_buffer, nullptr);
}

TEST_P(ShadowTest, ASecondShadowChangesNothingAndKeepsTheFirstOnesCells) {
  paint_background();
  wopen(2, 2, 8, 30, 1, 0x1B, 0x1A);
  const Snapshot opened = snapshot();
  wshadow(0x08);
  const Snapshot shadowed = snapshot();
  // The different attribute would show a redraw at once. Saving the cells again would also store
  // darkened ones, and wshadoff could then no longer bring back the originals.
  EXPECT_EQ(wshadow(0x4F), WERR_NONE);
  EXPECT_EQ(snapshot(), shadowed);
  wshadoff();
  EXPECT_EQ(snapshot(), opened);
  EXPECT_EQ(wshadoff(), WERR_NONE);  // no shadow: nothing to do
  EXPECT_EQ(snapshot(), opened);
}

TEST_P(ShadowTest, TheShadowIsLiftedExactlyEvenWithMonoMap) {
  paint_background();
  wopen(2, 2, 8, 30, 1, 0x1B, 0x1A);
  const Snapshot opened = snapshot();
  // Set only after the window is drawn, so the snapshot holds unmapped attributes. Lifting the
  // shadow must put the saved cells back as they are, without passing them through the mapping.
  _vinfo.mono_map = 1;
  wshadow(0x08);
  wshadoff();
  EXPECT_EQ(snapshot(), opened);
}

// A window on the right or bottom edge casts its shadow off the screen, not
// onto the first columns of the next row.
TEST_P(ShadowTest, AShadowPastTheScreenEdgeIsLeftOff) {
  paint_background();
  // The shadow would need columns 80 and 81 and row 25, all outside the screen, so wshadow
  // succeeds without changing a cell.
  wopen(0, 60, 24, 79, 0, 0x1B, 0x1A);
  const Snapshot opened = snapshot();
  EXPECT_EQ(wshadow(0x08), WERR_NONE);
  EXPECT_EQ(snapshot(), opened);
  EXPECT_EQ(wclose(), WERR_NONE);
  // Now column 79 takes half of the side shadow and column 80 is off the screen. Unclipped, row 11
  // column 80 would be cell 11 * 80 + 80 = 960, the first cell of row 12, which is why that row's
  // first two cells are checked below.
  wopen(10, 70, 20, 78, 0, 0x1B, 0x1A);
  const Snapshot at_edge = snapshot();
  wshadow(0x08);
  EXPECT_EQ(screen.attr_at(11, 79), 0x08 | (at_edge.cells[11 * 80 + 79] >> 8 & 0x80));
  EXPECT_EQ(screen.cells[12 * 80 + 0], at_edge.cells[12 * 80 + 0]);
  EXPECT_EQ(screen.cells[12 * 80 + 1], at_edge.cells[12 * 80 + 1]);
}

TEST_P(ShadowTest, WithoutMemoryTheWindowStaysUnshadowed) {
  paint_background();
  wopen(9, 12, 19, 67, 0, 0x1B, 0x1A);
  const Snapshot opened = snapshot();
  const int allocations = fail_each_allocation([] { wshadow(0x08); },
                                               [&] {
                                                 EXPECT_EQ(_winfo.error, WERR_NOMEM);
                                                 EXPECT_EQ(snapshot(), opened);
                                                 EXPECT_EQ(_winfo.active->shadow_buffer, nullptr);
                                               });
  EXPECT_EQ(allocations, 1);
  // The closing run had its memory, so this time the shadow's saved cells are held.
  EXPECT_NE(_winfo.active->shadow_buffer, nullptr);
}

// Runs each ShadowTest case once per video path and puts the path's name in the test name, so a
// failure shows which path caused it.
INSTANTIATE_TEST_SUITE_P(Paths, ShadowTest, kAllVideoPaths,
                         [](const auto& param_info) { return path_name(param_info.param); });

}  // namespace
}  // namespace textwin
