#include <gtest/gtest.h>

#include <string>

#include "textwin/testing/screen_fixture.h"

namespace textwin {
namespace {

using ConsoleTest = ScreenTest;

TEST_F(ConsoleTest, ClearScreenBlanksEveryCellWithoutBlinkAndHomesTheCursor) {
  for (int row = 0; row < platform::kScreenRows; ++row) {
    prints(row, 0, 0x9E, std::string(80, '*').c_str());
  }
  gotoxy_(17, 42);
  setcursz(1, 7);
  clear_screen();
  for (const CellWord cell : screen.cells) {
    ASSERT_EQ(cell, 0x0720);
  }
  EXPECT_EQ(screen.cursor.row, 0);
  EXPECT_EQ(screen.cursor.col, 0);
  EXPECT_EQ(screen.cursor.start, 1);  // the shape is not the clear's business
  EXPECT_EQ(screen.cursor.end, 7);
}

TEST_F(ConsoleTest, StdoutchWritesTheLowByteToStandardOutput) {
  _stdoutch(7);
  _stdoutch(0x141);
  EXPECT_EQ(screen.stdout_bytes(), "\aA");
}

// The start values describe an 80 x 25 colour screen reached directly: the
// colour adapter's cursor shapes, colours not mapped to monochrome, and a
// row pitch of 80 cells.
TEST_F(ConsoleTest, ARunStartsOnTheColourScreenReachedDirectly) {
  _vinfo = VideoInfo{};
  smcursor();
  EXPECT_EQ(screen.cursor.start, 6);
  EXPECT_EQ(screen.cursor.end, 7);
  lgcursor();
  EXPECT_EQ(screen.cursor.start, 1);
  EXPECT_EQ(screen.cursor.end, 7);
  EXPECT_EQ(mapattr(0x1E), 0x1E);
  printc(1, 0, 0x1E, 'A');
  EXPECT_EQ(screen.cells[80], cell_word('A', 0x1E));
}

}  // namespace
}  // namespace textwin
