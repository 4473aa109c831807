// The colour order as what it means: the PC's bits are blue 1, green 2,
// red 4; ANSI's red 1, green 2, blue 4. Each colour keeps its own three.
#include "dosfiles/pc_colours.h"

#include <gtest/gtest.h>

namespace dosfiles {
namespace {

TEST(PcColours, EachColourKeepsItsRedGreenAndBlueInTheAnsiOrder) {
  for (unsigned pc = 0; pc < 16; ++pc) {
    const unsigned ansi = ansi_colour(pc);
    EXPECT_LT(ansi, 8u) << pc;
    EXPECT_EQ((ansi & 1) != 0, (pc & 4) != 0) << "red of " << pc;
    EXPECT_EQ((ansi & 2) != 0, (pc & 2) != 0) << "green of " << pc;
    EXPECT_EQ((ansi & 4) != 0, (pc & 1) != 0) << "blue of " << pc;
  }
}

}  // namespace
}  // namespace dosfiles
