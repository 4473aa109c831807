#include "textwin/platform/pc_clock.h"

#include <gtest/gtest.h>

#include "textwin/platform/platform.h"

namespace textwin::platform {
namespace {

constexpr std::int64_t kSecond = 1'000'000;

TEST(PcClock, TicksAtKnownTimes) {
  EXPECT_EQ(ticks_at(0), 0u);
  EXPECT_EQ(ticks_at(54'925), 0u);
  EXPECT_EQ(ticks_at(54'926), 1u);  // one tick is 65,536 / 1,193,182 s
  EXPECT_EQ(ticks_at(1 * kSecond), 18u);
  EXPECT_EQ(ticks_at(3600 * kSecond), 65'543u);
  EXPECT_EQ(ticks_at(43'200 * kSecond), 786'521u);  // noon
  EXPECT_EQ(ticks_at(86'399 * kSecond), 1'573'024u);
}

TEST(PcClock, WrapsToZeroBeforeMidnightAndStaysThere) {
  // The count reaches 0x1800B0 about 0.14 s before midnight and reads 0
  // from then until the new day's first tick.
  const std::int64_t day = kMicrosecondsPerDay;
  EXPECT_EQ(ticks_at(day - 200'000), kTicksPerDay - 1);
  EXPECT_EQ(ticks_at(day - 1), 0u);
  EXPECT_EQ(ticks_at(day), 0u);  // a leap second
  const std::int64_t wrap = day - 200'000 + us_to_next_tick(day - 200'000);
  EXPECT_EQ(ticks_at(wrap - 1), kTicksPerDay - 1);
  EXPECT_EQ(ticks_at(wrap), 0u);
  EXPECT_EQ(us_to_next_tick(day - 1), 1 + 54'926);  // midnight does not change the 0
}

TEST(PcClock, NextTickIsExactlyWhenTheCountChanges) {
  const std::int64_t times[] = {0, 1, 54'925, 54'926, 12'345'678'901, 43'200 * kSecond, 86'399 * kSecond};
  for (const std::int64_t t : times) {
    const std::int64_t wait = us_to_next_tick(t);
    ASSERT_GT(wait, 0);
    EXPECT_LE(wait, 54'926);
    EXPECT_EQ(ticks_at(t + wait - 1), ticks_at(t)) << t;
    EXPECT_NE(ticks_at(t + wait), ticks_at(t)) << t;
  }
}

}  // namespace
}  // namespace textwin::platform
