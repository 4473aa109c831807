// The retrace-synchronised functions: byte offsets into the cells as PC
// video memory lays them out, bounded at the ends of the cell array.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "textwin/screen/adapter_ports.h"
#include "textwin/testing/screen_fixture.h"

namespace textwin {
namespace {

using RetraceTest = ScreenTest;

// The other tests here rest on this bit: were it clear, wait_for_retrace would go on to its two
// polling loops, which end only when the status changes.
TEST_F(RetraceTest, StatusPortReadsInVerticalRetrace) {
  EXPECT_NE(adapter::inportb(adapter::kStatusPort) & adapter::kVerticalRetrace, 0);
}

// Cell (2, 3) is number 163, its character at byte offset 326 and its attribute at 327. Writing
// one byte must leave the other alone, so 0x1E41 becomes 0x4F41 and then 0x4F42.
TEST_F(RetraceTest, BytesAreCharacterThenAttribute) {
  cgawrword(video_address(2, 3), 0x1E41);
  EXPECT_EQ(screen.cells[2 * 80 + 3], 0x1E41);
  EXPECT_EQ(cgardbyte(video_address(2, 3)), 0x41);
  EXPECT_EQ(cgardbyte(video_address(2, 3) + 1), 0x1E);
  cgawrbyte(video_address(2, 3) + 1, 0x4F);
  EXPECT_EQ(screen.cells[2 * 80 + 3], 0x4F41);
  cgawrbyte(video_address(2, 3), 'B');
  EXPECT_EQ(cgardword(video_address(2, 3)), 0x4F42);
}

TEST_F(RetraceTest, OddOffsetWordStraddlesTwoCells) {
  cgawrword(1, 0x4142);  // attribute of cell 0, character of cell 1
  // The low byte 0x42 becomes cell 0's attribute beside its old space 0x20; the high byte 0x41
  // becomes cell 1's character beside its old attribute 0x07.
  EXPECT_EQ(screen.cells[0], 0x4220);
  EXPECT_EQ(screen.cells[1], 0x0741);
  EXPECT_EQ(cgardword(1), 0x4142);
}

TEST_F(RetraceTest, NothingOutsideTheCellsIsTouched) {
  const struct {
    VideoAddress address;
    // At 3999 the low byte lands in cell 1999 and the high byte falls past the end; at -1 the low
    // byte is dropped and the high byte reaches cell 0.
    std::vector<int> cells;
  } cases[] = {{3998, {1999}}, {3999, {1999}}, {4000, {}}, {-1, {0}}, {-2, {}}, {1 << 30, {}}};
  for (const auto& c : cases) {
    screen.reset();
    // Zero differs from the blank 0x0720 in both bytes, so even a half-written cell counts as
    // changed.
    cgawrword(c.address, 0x0000);
    std::vector<int> changed;
    for (int i = 0; i < platform::kCellCount; ++i) {
      if (screen.cells[static_cast<std::size_t>(i)] != 0x0720) {
        changed.push_back(i);
      }
    }
    EXPECT_EQ(changed, c.cells) << c.address;
  }
  EXPECT_EQ(cgardword(4000), 0x0720);
  EXPECT_EQ(cgardword(-2), 0x0720);
  EXPECT_EQ(cgardbyte(4001), 0x07);
  EXPECT_EQ(cgardbyte(-4), 0x20);
}

TEST_F(RetraceTest, StringStopsAtItsNulAndAtTheLastCell) {
  cgawrstr(video_address(0, 78), "ABCD", 0x1E);
  EXPECT_EQ(screen.row_text(0).substr(78), "AB");
  EXPECT_EQ(screen.row_text(1).substr(0, 3), "CD ");
  EXPECT_EQ(screen.attr_at(1, 1), 0x1E);
  // Only X (0x58) has a cell; Y and Z would go to offsets 4000 and 4002 and are dropped.
  cgawrstr(video_address(24, 79), "XYZ", 0x4F);
  EXPECT_EQ(screen.cells[1999], 0x4F58);
  cgawrstr(video_address(5, 5), "", 0x4F);
  EXPECT_EQ(screen.row_text(5), std::string(80, ' '));
}

TEST_F(RetraceTest, CopiesMoveCountCellsAndNothingForZero) {
  const std::array<CellWord, 3> run = {0x1E41, 0x1E42, 0x1E43};
  cgawriten(run.data(), video_address(24, 78), 3);
  EXPECT_EQ(screen.cells[1998], 0x1E41);
  EXPECT_EQ(screen.cells[1999], 0x1E42);
  // Filled beforehand, so that an element the read skipped would show; the third must come back
  // blank, not 3.
  std::array<CellWord, 3> back = {1, 2, 3};
  cgareadn(video_address(24, 78), back.data(), 3);
  EXPECT_EQ(back, (std::array<CellWord, 3>{0x1E41, 0x1E42, 0x0720}));
  back = {1, 2, 3};
  cgareadn(0, back.data(), 0);
  cgawriten(run.data(), 0, 0);
  EXPECT_EQ(back, (std::array<CellWord, 3>{1, 2, 3}));
  EXPECT_EQ(screen.cells[0], 0x0720);
}

}  // namespace
}  // namespace textwin
