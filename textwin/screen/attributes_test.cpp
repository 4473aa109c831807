/*
 * Checks mapattr and revsattr with tables of worked attribute bytes and with sweeps over all 256
 * values. mapattr takes its course from _vinfo.mono_map, so that flag is set before the calls that
 * rely on it.
 */
#include <gtest/gtest.h>

#include "textwin/testing/screen_fixture.h"

namespace textwin {
namespace {

using AttributesTest = ScreenTest;

TEST_F(AttributesTest, MapattrLeavesColourAloneWithoutMonoMap) {
  for (int attr = 0; attr < 256; ++attr) {
    EXPECT_EQ(mapattr(attr), attr);
  }
}

// 0x9A has a dark background and a foreground other than plain 0x08, so (0x9A | 0x07) & 0x8F gives
// 0x8F.
TEST_F(AttributesTest, MonoMapGivesLightOrDarkBackgroundsKeepingBlink) {
  _vinfo.mono_map = 1;
  const struct {
    int in;
    int out;
  } cases
      [] =
          {
              {0x1E, 0x0F},  // yellow on blue: white on black
              {0x1B, 0x0F}, {0x2F, 0x70}, {0x3A, 0x70}, {0x61, 0x70},
              {0x70, 0x70}, {0x08, 0x07},  // dark grey on black would vanish: light grey
              {0x47, 0x07}, {0x9A, 0x8F}, {0xF8, 0xF0}, {0x58, 0x07},
              {0x88, 0x87}, {0x00, 0x07}, {0xB0, 0xF0},
          };
  for (const auto& c : cases) {
    EXPECT_EQ(mapattr(c.in), c.out) << std::hex << c.in;
  }
}

// Light results are 0x70 or 0xF0, which map to themselves; dark ones end in 7 or F, so the dark
// grey case cannot arise on a second pass.
TEST_F(AttributesTest, MonoMapIsIdempotent) {
  _vinfo.mono_map = 1;
  for (int attr = 0; attr < 256; ++attr) {
    EXPECT_EQ(mapattr(mapattr(attr)), mapattr(attr)) << std::hex << attr;
  }
}

// In 0x1E, background 1 and foreground 6 trade places and the intensity bit stays: 0x60 | 0x01 |
// 0x08 is 0x69.
TEST_F(AttributesTest, RevsattrSwapsColoursKeepingIntensityAndBlink) {
  _vinfo.mono_map = 1;  // not consulted
  const struct {
    int in;
    int out;
  } cases[] = {{0x1E, 0x69}, {0x70, 0x07}, {0x07, 0x70}, {0xF8, 0x8F}, {0x00, 0x00}, {0x4F, 0x7C}};
  for (const auto& c : cases) {
    EXPECT_EQ(revsattr(c.in), c.out) << std::hex << c.in;
  }
  for (int attr = 0; attr < 256; ++attr) {
    EXPECT_EQ(revsattr(revsattr(attr)), attr) << std::hex << attr;
  }
}

}  // namespace
}  // namespace textwin
