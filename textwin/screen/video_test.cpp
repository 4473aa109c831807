// printc, prints, the cell at the cursor and the run operations, on each of
// the three paths, at the edges of the screen and past them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "textwin/testing/screen_fixture.h"

namespace textwin {
namespace {

// A space in attribute 0x07, the word each cell holds before a test writes.
constexpr CellWord kBlank = 0x0720;

// Each test runs once per video path with the same expected cells, so a path that clips or maps
// differently from the others fails.
class VideoTest : public ScreenTest, public ::testing::WithParamInterface<VideoPath> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    take(GetParam());
    // Parks the cursor on a cell that no test here writes, so that a cursor moved and not put back
    // is noticed.
    gotoxy_(12, 34);
  }

  // Cell numbers whose word differs from the blank start screen.
  std::vector<int> changed_cells() const {
    // Filled in ascending order, so the expected lists must ascend too. A cell rewritten with the
    // blank word itself does not show.
    std::vector<int> changed;
    for (int i = 0; i < platform::kCellCount; ++i) {
      if (screen.cells[static_cast<std::size_t>(i)] != kBlank) {
        changed.push_back(i);
      }
    }
    return changed;
  }

  // On the BIOS path printc and prints do move the cursor, and CursorKeeper returns it here; the
  // other paths leave it alone.
  void expect_cursor_kept() const {
    EXPECT_EQ(screen.cursor.row, 12);
    EXPECT_EQ(screen.cursor.col, 34);
  }
};

// Only the linear number row * 80 + col is bounded, not row and column apart: (1, -1) is cell 79
// and (-1, 80) is cell 0, while (24, 80) is 2000 and writes nothing.
TEST_P(VideoTest, PrintcAddressesLinearlyAndClipsAtTheCells) {
  const struct {
    int row;
    int col;
    std::vector<int> cells;
  } cases[] = {
      {0, 0, {0}}, {24, 79, {1999}}, {0, 80, {80}}, {1, -1, {79}}, {-1, 80, {0}}, {3, 160, {400}},
      {25, 0, {}}, {24, 80, {}},     {0, -1, {}},   {-1, 0, {}},   {1000, 5, {}}, {-30000, 30000, {}},
  };
  for (const auto& c : cases) {
    screen.reset();
    gotoxy_(12, 34);
    printc(c.row, c.col, 0x11E, 0x241);  // only the low bytes count
    EXPECT_EQ(changed_cells(), c.cells) << c.row << "," << c.col;
    for (const int cell : c.cells) {
      EXPECT_EQ(screen.cells[static_cast<std::size_t>(cell)], 0x1E41);
    }
    expect_cursor_kept();
  }
}

// A string that starts before cell 0 is not dropped whole: from (0, -2), A and B fall on cells -2
// and -1, and C, at index 2, is the first to land. From (-1, 79), which is cell -1, only A is
// lost.
TEST_P(VideoTest, PrintsRunsOnIntoTheNextRowAndStopsAtTheLastCell) {
  const struct {
    int row;
    int col;
    const char* text;
    std::vector<int> cells;  // where each character that lands goes
    int first_char;          // index of the first character that lands
  } cases[] = {
      {3, 75, "ABCDEFGH", {315, 316, 317, 318, 319, 320, 321, 322}, 0},
      {24, 78, "ABCD", {1998, 1999}, 0},
      {0, -2, "ABCD", {0, 1}, 2},
      {-1, 79, "ABC", {0, 1}, 1},
      {10, 10, "", {}, 0},
      {25, 0, "ABC", {}, 0},
  };
  for (const auto& c : cases) {
    screen.reset();
    gotoxy_(12, 34);
    prints(c.row, c.col, 0x1E, c.text);
    EXPECT_EQ(changed_cells(), c.cells) << c.text << " at " << c.row << "," << c.col;
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      const auto ch = static_cast<CellWord>(
          static_cast<unsigned char>(c.text[static_cast<std::size_t>(c.first_char) + i]));
      EXPECT_EQ(screen.cells[static_cast<std::size_t>(c.cells[i])], 0x1E00 | ch);
    }
    expect_cursor_kept();
  }
}

TEST_P(VideoTest, PrintsWritesRow3Columns75To79ThenRow4) {
  prints(3, 75, 0x1E, "ABCDEFGH");
  EXPECT_EQ(screen.row_text(3).substr(75), "ABCDE");
  EXPECT_EQ(screen.row_text(4).substr(0, 4), "FGH ");
  EXPECT_EQ(screen.attr_at(4, 2), 0x1E);
}

// On the BIOS path the attribute is mapped twice, by printc or prints and again by putchat, so a
// mapped value must map to itself: 0x0F and 0x70 have to come through the second pass unchanged.
TEST_P(VideoTest, PrintsAndPrintcMapTheAttribute) {
  _vinfo.mono_map = 1;
  printc(0, 0, 0x1E, 'A');
  prints(1, 0, 0x2F, "B");
  EXPECT_EQ(screen.attr_at(0, 0), 0x0F);
  EXPECT_EQ(screen.attr_at(1, 0), 0x70);
}

// These bytes are negative where plain char is signed; char_at goes through unsigned char, so 0xB0
// arrives as 176 on either kind of platform.
TEST_P(VideoTest, PrintsTakesCharactersAsUnsignedBytes) {
  prints(0, 0, 0x07, "\xB0\xDB\xFF");
  EXPECT_EQ(screen.cells[0], 0x07B0);
  EXPECT_EQ(screen.cells[1], 0x07DB);
  EXPECT_EQ(screen.cells[2], 0x07FF);
}

// putchat and readchat work at the cursor through the BIOS whichever path is chosen, and neither
// moves it.
TEST_P(VideoTest, ReadchatGivesBackWhatPutchatWrote) {
  gotoxy_(7, 9);
  putchat(0x41, 0x1E);
  EXPECT_EQ(readchat(), 0x1E41);
  EXPECT_EQ(screen.cells[7 * 80 + 9], 0x1E41);
  EXPECT_EQ(screen.cursor.row, 7);
  EXPECT_EQ(screen.cursor.col, 9);
  gotoxy_(25, 0);
  putchat('X', 0x4F);  // below the last row: nowhere
  EXPECT_EQ(readchat(), kBlank);
  EXPECT_EQ(changed_cells(), std::vector<int>{7 * 80 + 9});
}

// With the mapping on, a run that went through mapattr would come back changed, 0x1E41 as 0x0F41
// for one; a saved area must return word for word.
TEST_P(VideoTest, RunsCopyCellWordsExactlyEvenWithMonoMap) {
  _vinfo.mono_map = 1;
  const std::vector<CellWord> run = {0x1E41, 0x9A42, 0x0843};
  write_run(5, 10, run);
  std::vector<CellWord> back(3);
  read_run(5, 10, back);
  EXPECT_EQ(back, run);
  EXPECT_EQ(read_cell(5, 11), 0x9A42);
  EXPECT_EQ(changed_cells(), (std::vector<int>{410, 411, 412}));
}

TEST_P(VideoTest, RunsClipAtTheCellsAndReadBlanksOutside) {
  const std::vector<CellWord> run = {0x1E41, 0x1E42, 0x1E43, 0x1E44};
  write_run(24, 78, run);
  EXPECT_EQ(changed_cells(), (std::vector<int>{1998, 1999}));
  // Starts as zeros, so the two blanks past cell 1999 must really be written by read_run, not just
  // left out.
  std::vector<CellWord> back(4, 0);
  read_run(24, 78, back);
  EXPECT_EQ(back, (std::vector<CellWord>{0x1E41, 0x1E42, kBlank, kBlank}));
  // The run starts at cell -2, so its elements 2 and 3 land on cells 0 and 1. Reading it back
  // keeps the same positions: two blanks first, then the two words.
  write_run(0, -2, run);
  EXPECT_EQ(screen.cells[0], 0x1E43);
  EXPECT_EQ(screen.cells[1], 0x1E44);
  read_run(0, -2, back);
  EXPECT_EQ(back, (std::vector<CellWord>{kBlank, kBlank, 0x1E43, 0x1E44}));
  EXPECT_EQ(read_cell(-1, 0), kBlank);
  EXPECT_EQ(read_cell(25, 0), kBlank);
  EXPECT_EQ(read_cell(0, 80), screen.cells[80]);
}

// An empty run visits no cell, so even the BIOS path leaves the cursor in place.
TEST_P(VideoTest, RunOfNoCellsDoesNothing) {
  std::vector<CellWord> none;
  read_run(3, 3, none);
  write_run(3, 3, none);
  EXPECT_TRUE(changed_cells().empty());
  expect_cursor_kept();
}

// Only the BIOS path moves the cursor: onto every cell it visits, so that
// it ends on the last one.
TEST_P(VideoTest, RunsLeaveTheCursorOnTheLastCellOnlyThroughTheBios) {
  const bool bios = GetParam() == VideoPath::via_bios;
  std::vector<CellWord> run(5);
  read_run(2, 70, run);
  EXPECT_EQ(screen.cursor.row, bios ? 2 : 12);
  EXPECT_EQ(screen.cursor.col, bios ? 74 : 34);
  gotoxy_(12, 34);
  // The run covers cells 1997 to 2001. Cells off the screen are skipped before the cursor moves,
  // so it stops on 1999, which is (24, 79).
  write_run(24, 77, run);  // the last two fall off the screen
  EXPECT_EQ(screen.cursor.row, bios ? 24 : 12);
  EXPECT_EQ(screen.cursor.col, bios ? 79 : 34);
  gotoxy_(12, 34);
  read_cell(6, 8);
  EXPECT_EQ(screen.cursor.row, bios ? 6 : 12);
  EXPECT_EQ(screen.cursor.col, bios ? 8 : 34);
  gotoxy_(12, 34);
  write_run(25, 0, run);  // nothing on the screen: nothing visited
  expect_cursor_kept();
}

// The path's name becomes the suffix of each test's name, so a failure tells which path broke.
INSTANTIATE_TEST_SUITE_P(Paths, VideoTest, kAllVideoPaths,
                         [](const auto& param_info) { return path_name(param_info.param); });

}  // namespace
}  // namespace textwin
