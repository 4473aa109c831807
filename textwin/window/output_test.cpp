// Text into a window: positions, wrapping at the last column and scrolling
// on the row past the last (both at once), the control characters, and the
// label layouts of the setup program's two windows.
#include "textwin/output.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "textwin/testing/window_fixture.h"

namespace textwin {
namespace {

using Position = std::pair<int, int>;

// Both helpers expect wopen to return 1, so call them before any other window is opened. A failed
// ASSERT_EQ in them leaves only the helper, and the test goes on.
class OutputTest : public WindowTest {
 protected:
  // Interior rows 1-4 and columns 1-10 of the screen: 4 rows of 10.
  void open_small() { ASSERT_EQ(wopen(0, 0, 5, 11, 0, 0x1B, 0x1A), 1); }
  // Interior rows 1-4 and columns 1-78: 4 rows of 78.
  void open_wide() { ASSERT_EQ(wopen(0, 0, 5, 79, 0, 0x1B, 0x1A), 1); }
  static std::string blank(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
};

TEST_F(OutputTest, WpgotoxyCarriesAColumnPastTheEdgeIntoTheRowsBelow) {
  open_wide();
  // The cases run in order on one window, and a refused position must leave the cursor where the
  // case before put it. With 78 columns, 80 carries one row and leaves column 2; 311 is 3 * 78 +
  // 77, the last cell, and 312 is one past it. Row -1 is accepted with column 80 because the carry
  // brings it to row 0, while a negative column is not carried back.
  const struct {
    int row, col;
    std::int16_t status;
    Position at;  // the window's cursor afterwards
  } cases[] = {
      {0, 80, WERR_NONE, {1, 2}},   {0, 77, WERR_NONE, {0, 77}},  {0, 78, WERR_NONE, {1, 0}},
      {0, 311, WERR_NONE, {3, 77}}, {-1, 80, WERR_NONE, {0, 2}},  {3, 80, WERR_COORD, {0, 2}},
      {0, 312, WERR_COORD, {0, 2}}, {-2, 80, WERR_COORD, {0, 2}}, {0, -1, WERR_COORD, {0, 2}},
      {4, 0, WERR_COORD, {0, 2}},   {2, 5, WERR_NONE, {2, 5}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wpgotoxy(c.row, c.col), c.status) << c.row << "," << c.col;
    EXPECT_EQ(_winfo.error, c.status);
    EXPECT_EQ(window_cursor(), c.at) << c.row << "," << c.col;
    EXPECT_EQ(screen_cursor(), Position(c.at.first + 1, c.at.second + 1));
  }
}

// Without a border a carried row holds the whole interior width.
TEST_F(OutputTest, WpgotoxyInABorderlessWindowCarriesByItsWholeWidth) {
  ASSERT_EQ(wopen(10, 0, 13, 79, kBoxNone, 0x1B, 0x1A), 1);
  EXPECT_EQ(wpgotoxy(0, 80), WERR_NONE);
  EXPECT_EQ(window_cursor(), Position(1, 0));
  // 250 is 3 * 80 + 10, so row 3, column 10; 320 is 4 * 80, the first position below the four
  // rows.
  EXPECT_EQ(wpgotoxy(0, 250), WERR_NONE);
  EXPECT_EQ(window_cursor(), Position(3, 10));
  EXPECT_EQ(wpgotoxy(0, 320), WERR_COORD);
}

TEST_F(OutputTest, WreadcurGivesTheScreenCursorInWindowPositions) {
  ASSERT_EQ(wopen(9, 12, 19, 67, 0, 0x1B, 0x1A), 1);
  wgotoxy(2, 3);
  int row = -9;
  int col = -9;
  EXPECT_EQ(wreadcur(row, col), WERR_NONE);
  EXPECT_EQ(Position(row, col), Position(2, 3));
  // The interior starts at screen row 10, column 13, so screen position 0, 0 reads as -10, -13:
  // positions outside the window are given as they are, not clamped.
  gotoxy_(0, 0);  // outside the window
  EXPECT_EQ(wreadcur(&row, &col), WERR_NONE);
  EXPECT_EQ(Position(row, col), Position(-10, -13));
}

TEST_F(OutputTest, ACharacterInTheLastColumnWrapsAtOnce) {
  open_small();
  // Ten characters fill the row exactly. The wrap comes with the tenth, not with an eleventh, so
  // the cursor is already on the next row.
  wputs("0123456789");
  EXPECT_EQ(interior_row(0), "0123456789");
  EXPECT_EQ(window_cursor(), Position(1, 0));
  EXPECT_EQ(screen_cursor(), Position(2, 1));
  wputc('\n');  // after a full row, a line feed leaves an empty one
  EXPECT_EQ(interior_row(1), blank(10));
  EXPECT_EQ(window_cursor(), Position(2, 0));
}

TEST_F(OutputTest, TheLastCellOfTheLastRowScrollsAtOnce) {
  open_small();
  // Three line feeds go from row 0 to row 3, the last one, without scrolling yet. The x at column
  // 9 then steps past both edges at once: it wraps to row 4, the interior scrolls by one and the
  // cursor comes back to row 3.
  wputs("top\n\n\n");
  wgotoxy(3, 9);
  EXPECT_EQ(wputc('x'), WERR_NONE);
  EXPECT_EQ(interior_row(0), blank(10));  // "top" scrolled out
  EXPECT_EQ(interior_row(2), blank(9) + "x");
  EXPECT_EQ(interior_row(3), blank(10));
  EXPECT_EQ(window_cursor(), Position(3, 0));
  EXPECT_EQ(screen.char_at(0, 1), 0xC4);  // the border stays
  EXPECT_EQ(screen.char_at(5, 1), 0xC4);
}

TEST_F(OutputTest, ALineFeedScrollsOnlyOnTheLastRow) {
  open_small();
  wputs("a");
  wgotoxy(1, 4);
  wputc('\n');
  EXPECT_EQ(window_cursor(), Position(2, 0));
  EXPECT_EQ(interior_row(0), std::string("a") + blank(9));
  wgotoxy(3, 4);
  wputc('\n');
  EXPECT_EQ(window_cursor(), Position(3, 0));
  EXPECT_EQ(interior_row(0), blank(10));
}

TEST_F(OutputTest, ScrolledInRowsAreBlankInTheWindowAttribute) {
  open_small();
  // The fill character and the text attribute are both set apart from what a scrolled-in row
  // should hold, a space in the window attribute 0x1A, so that using either by mistake fails the
  // test.
  _winfo.fill_char = '.';
  wtextattr(0x4F);
  wgotoxy(3, 0);
  wputs("last\n");
  for (int col = 1; col <= 10; ++col) {
    EXPECT_EQ(screen.char_at(4, col), ' ');
    EXPECT_EQ(screen.attr_at(4, col), 0x1A);
  }
  // The line written before the scroll moved up from screen row 4 to 3 and kept its own attribute.
  EXPECT_EQ(screen.attr_at(3, 1), 0x4F);
}

TEST_F(OutputTest, ThreeLinesEndingInLineFeedsFromRowOneScrollOnce) {
  open_small();
  wputs("mark");
  wgotoxy(1, 0);
  // The lines land on rows 1, 2 and 3, and only the last line feed finds the cursor on the bottom
  // row. That single scroll pushes "mark" out and leaves row 3 empty.
  wputs("one\ntwo\nthree\n");
  EXPECT_EQ(interior_row(0), "one" + blank(7));
  EXPECT_EQ(interior_row(1), "two" + blank(7));
  EXPECT_EQ(interior_row(2), "three" + blank(5));
  EXPECT_EQ(interior_row(3), blank(10));
  EXPECT_EQ(window_cursor(), Position(3, 0));
}

TEST_F(OutputTest, LinesLedByLineFeedsFillRowsOneToNineOfTenThenScroll) {
  ASSERT_EQ(wopen(0, 0, 11, 20, 0, 0x1B, 0x1A), 1);  // 10 interior rows
  for (int i = 1; i <= 9; ++i) {
    wprintf("\nline %d", i);
  }
  EXPECT_EQ(interior_row(0), blank(19));
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(interior_row(i), "line " + std::to_string(i) + blank(13)) << i;
  }
  wprintf("\nline %d", 10);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(interior_row(i), "line " + std::to_string(i + 1) + blank(13)) << i;
  }
  EXPECT_EQ(interior_row(9), "line 10" + blank(12));
}

TEST_F(OutputTest, TheNineFormLabelsStandOnTheNineRowsOfTheirFields) {
  ASSERT_EQ(wopen(9, 12, 19, 67, 0, 0x1B, 0x1A), 1);
  const char* labels[] = {
      "\n  System name:",
      "\n   Sysop name:",
      "\n      BBS dir:",
      "\n Textfile dir:",
      "\n Logfile name:",
      "\n     Max time:        (Time in minutes)",
      "\n User Timeout:        (Time in seconds)",
      "\n Start paging:        (24 hour format)",
      "\n   End paging:        (24 hour format)",
  };
  // The interior has nine rows, 54 columns wide. The first label's line feed puts it on row 1 and
  // the eighth label reaches row 8; the ninth line feed scrolls once, which lifts each earlier
  // label by one, so that label i stands on row i.
  for (const char* label : labels) {
    wprintf("%s", label);
  }
  for (int i = 0; i < 9; ++i) {
    const std::string label = labels[i] + 1;
    EXPECT_EQ(interior_row(i), label + blank(54 - static_cast<int>(label.size()))) << i;
    EXPECT_EQ(screen.char_at(10 + i, 13 + 13), ':');
  }
}

TEST_F(OutputTest, TheHeaderTitleEndsOnRowOneAfterTheLastLineFeedScrolls) {
  ASSERT_EQ(wopen(0, 0, 5, 79, 3, 0x1B, 0x1E), 1);
  // Starting on row 1 leaves room for three lines down to row 3. The last line feed scrolls once,
  // so the title ends on interior row 0, which is screen row 1.
  wpgotoxy(1, 1);
  wputs("                       Skimmer 1.0 Setup Utility\n");
  wputs("   first credit line\n");
  wputs("   second credit line\n");
  EXPECT_EQ(screen.row_text(1).substr(25, 25), "Skimmer 1.0 Setup Utility");
  EXPECT_EQ(screen.row_text(2).substr(1, 20), "   first credit line");
  EXPECT_EQ(screen.row_text(3).substr(1, 21), "   second credit line");
  EXPECT_EQ(screen.row_text(4).substr(1, 78), blank(78));
}

// A stop past screen column 255 (width 255) wraps like any other.
TEST_F(OutputTest, TabsSkipToTheNextStopWithoutWritingAndWrapPastTheEdge) {
  open_wide();
  const struct {
    int width;
    int from;
    Position to;
  } cases[] = {{8, 0, {1, 8}}, {8, 7, {1, 8}}, {8, 8, {1, 16}}, {8, 70, {1, 72}}, {8, 72, {2, 0}},
               {4, 5, {1, 8}}, {1, 3, {1, 4}}, {0, 3, {1, 4}},  {255, 5, {2, 0}}};
  for (const auto& c : cases) {
    _winfo.tab_width = static_cast<std::uint8_t>(c.width);
    // A row full of x shows that the tab writes no blanks over the cells it skips.
    for (int col = 0; col < 78; ++col) {
      wprintc(1, col, 0x1A, 'x');
    }
    wgotoxy(1, c.from);
    EXPECT_EQ(wputc('\t'), WERR_NONE);
    EXPECT_EQ(window_cursor(), c.to) << "width " << c.width << " from " << c.from;
    EXPECT_EQ(interior_row(1), std::string(78, 'x'));
  }
}

TEST_F(OutputTest, BackspaceMovesBackNeverPastHomeAndErasesNothing) {
  open_wide();
  wputs("abc");
  const struct {
    Position from;
    Position to;
  } cases[] = {{{0, 0}, {0, 0}}, {{3, 0}, {2, 77}}, {{2, 5}, {2, 4}}, {{0, 1}, {0, 0}}, {{1, 0}, {0, 77}}};
  for (const auto& c : cases) {
    wgotoxy(c.from.first, c.from.second);
    EXPECT_EQ(wputc('\b'), WERR_NONE);
    EXPECT_EQ(window_cursor(), c.to);
    EXPECT_EQ(screen_cursor(), Position(c.to.first + 1, c.to.second + 1));
  }
  EXPECT_EQ(interior_row(0).substr(0, 3), "abc");
  wgotoxy(0, 0);
  // The c replaces a; of the three backspaces after it the first reaches home and the other two do
  // nothing, so d replaces c. The b and the old c at column 2 remain.
  wputs("ab\b\bc\b\b\bd");
  EXPECT_EQ(interior_row(0).substr(0, 3), "dbc");
}

TEST_F(OutputTest, TheBellRingsOnceAndMovesNothing) {
  open_wide();
  wputs("ab");
  const Snapshot before = snapshot();
  EXPECT_EQ(wputc('\a'), WERR_NONE);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(screen.stdout_bytes(), "\a");
  // The bell takes no column: c and d stand side by side. stdout_bytes keeps the first bell too,
  // hence two.
  wputs("c\ad");
  EXPECT_EQ(screen.stdout_bytes(), "\a\a");
  EXPECT_EQ(interior_row(0).substr(0, 4), "abcd");
}

TEST_F(OutputTest, CarriageReturnGoesToTheFirstColumnOfTheRow) {
  open_wide();
  wputs("abcdef\rXY");
  EXPECT_EQ(interior_row(0).substr(0, 6), "XYcdef");
  EXPECT_EQ(window_cursor(), Position(0, 2));
}

TEST_F(OutputTest, OtherControlBytesAreWrittenAsGlyphsInTheTextAttribute) {
  open_wide();
  wtextattr(0x4F);
  wputs("\x01\x02\x0b\x0c\x1a\x7f\xff");
  // A NUL would end a wputs text, so it can only be written as a glyph through wputc.
  wputc(0);
  wputc(27);  // only wputs reads escape commands
  EXPECT_EQ(interior_row(0).substr(0, 9), std::string("\x01\x02\x0b\x0c\x1a\x7f\xff\0\x1b", 9));
  for (int col = 1; col <= 9; ++col) {
    EXPECT_EQ(screen.attr_at(1, col), 0x4F);
  }
  EXPECT_EQ(window_cursor(), Position(0, 9));
}

// One piece of text with wrapping, scrolling, control characters and
// escape commands gives the same cells and cursor on each path.
class OutputPathTest : public WindowTest, public ::testing::WithParamInterface<VideoPath> {};

TEST_P(OutputPathTest, EveryPathGivesTheSameCellsAndCursor) {
  // Library and screen are reset first, so that each run starts from the same state and a
  // difference in the snapshots comes from the path alone.
  const auto run = [this](VideoPath path) {
    reset_library();
    screen.reset();
    take(path);
    paint_background();
    wopen(3, 10, 9, 30, 1, 0x1B, 0x1A);
    // The interior is 19 columns wide, so the first line breaks after "pa" and goes on in row 1.
    wputs(
        "first line wraps past the edge\n\ttab\b\bback\r\x1b"
        "F\x04red\x1bX\x1b"
        "D*\x05\x1b"
        "C\x02"
        "c");
    wprintf(
        "\n%s %d\x1b"
        "R\x01"
        "r\x1b"
        "EL",
        "printed", 42);
    wprintc(4, 4, 0x4E, 'p');
    wdupc('\n', 3);
    wputs(
        "\x1b"
        "ES");
    wscroll(2, 0);
    wclreol();
    return snapshot();
  };
  const Snapshot direct = run(VideoPath::direct);
  EXPECT_EQ(run(GetParam()), direct);
}

INSTANTIATE_TEST_SUITE_P(Paths, OutputPathTest, kAllVideoPaths,
                         [](const auto& param_info) { return path_name(param_info.param); });

}  // namespace
}  // namespace textwin
