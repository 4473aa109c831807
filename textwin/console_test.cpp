/*
 * Exercises console calls through the screen fixture, reading back cells, cursor and output bytes;
 * the last test looks only at a default-built VideoInfo.
 */
#include <gtest/gtest.h>

#include <string>

#include "textwin/screen_fixture.h"

namespace textwin {
namespace {

using ConsoleTest = ScreenTest;

TEST_F(ConsoleTest, ClearScreenBlanksEveryCellWithoutBlinkAndHomesTheCursor) {
  // Attribute 0x9E has the blink bit 0x80 set, so a clear that kept it would fail the cell check.
  for (int row = 0; row < platform::kScreenRows; ++row) prints(row, 0, 0x9E, std::string(80, '*').c_str());
  gotoxy_(17, 42);
  setcursz(1, 7);
  clear_screen();
  // Attribute 0x07 in the high byte, a space (0x20) in the low.
  for (const CellWord cell : screen.cells) ASSERT_EQ(cell, 0x0720);
  EXPECT_EQ(screen.cursor.row, 0);
  EXPECT_EQ(screen.cursor.col, 0);
  EXPECT_EQ(screen.cursor.start, 1);  // the shape is not the clear's business
  EXPECT_EQ(screen.cursor.end, 7);
}

TEST_F(ConsoleTest, StdoutchWritesTheLowByteToStandardOutput) {
  _stdoutch(7);
  // 0x141 cut to its low byte is 0x41, 'A'.
  _stdoutch(0x141);
  EXPECT_EQ(screen.stdout_bytes(), "\aA");
}

TEST_F(ConsoleTest, VideoInfoStartsAsAnEightyByTwentyFiveColourScreen) {
  const VideoInfo info;
  EXPECT_EQ(info.screen_segment, 0xB800);
  EXPECT_EQ(info.adapter_code, 8);
  EXPECT_EQ(info.screen_rows, 25);
  EXPECT_EQ(info.screen_cols, 80);
  EXPECT_EQ(info.units_per_row, 8);
  EXPECT_EQ(info.units_per_col, 8);
  EXPECT_EQ(info.mono_map, 0);
  EXPECT_EQ(info.snow_wait, 0);
  EXPECT_EQ(info.via_bios, 0);
}

}  // namespace
}  // namespace textwin
