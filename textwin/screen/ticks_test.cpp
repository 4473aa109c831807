// The tick count and delay_: ticks elapse across midnight, and a wait sleeps
// in the platform a tick at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "textwin/keyboard.h"
#include "textwin/testing/screen_fixture.h"

namespace textwin {
namespace {

using platform::kTicksPerDay;

using TicksTest = ScreenTest;

TEST_F(TicksTest, TimerReadsThePlatformsCount) {
  screen.set_ticks(123456);
  EXPECT_EQ(timer(), 123456u);
}

TEST_F(TicksTest, DelayOfZeroReadsTheCountOnceAndDoesNotWait) {
  screen.set_ticks(kTicksPerDay - 1);
  delay_(0);
  EXPECT_EQ(screen.tick_reads(), 1u);
  EXPECT_EQ(screen.waits(), 0u);
}

TEST_F(TicksTest, DelayWaitsItsTicksAlsoAcrossMidnight) {
  const struct {
    std::uint32_t start;
    std::uint16_t ticks;
    std::uint32_t end;
  } cases[] = {
      {0, 1, 1},
      {1000, 18, 1018},  // about a second
      {1000, 44, 1044},
      {kTicksPerDay - 1, 1, 0},
      {kTicksPerDay - 5, 10, 5},
      {kTicksPerDay - 30000, 65535, 35535},
  };
  for (const auto& c : cases) {
    screen.reset();
    screen.set_ticks(c.start);
    delay_(c.ticks);
    EXPECT_EQ(screen.ticks(), c.end) << c.start << " + " << c.ticks;
    EXPECT_EQ(screen.waits(), c.ticks);
  }
}

// A clock that moves by the given steps at each wait: sometimes not at all
// (a wake-up for another reason), sometimes by several ticks at once.
class SteppedClock final : public platform::Platform {
 public:
  SteppedClock(std::uint32_t start, std::vector<std::uint32_t> steps)
      : ticks_(start), steps_(steps.begin(), steps.end()) {}
  void present() override {}
  std::uint32_t ticks() override { return ticks_; }
  void wait_for_tick() override {
    ++waits;
    const std::uint32_t step = steps_.empty() ? 1 : steps_.front();
    if (!steps_.empty()) {
      steps_.pop_front();
    }
    ticks_ = (ticks_ + step) % kTicksPerDay;
  }
  void stdout_char(char) override {}
  int waits = 0;

 protected:
  std::uint16_t next_key() override { return kKeyEsc; }

 private:
  std::uint32_t ticks_;
  std::deque<std::uint32_t> steps_;
};

TEST_F(TicksTest, DelayEndsOnceEnoughTicksHaveElapsedHoweverTheClockMoves) {
  const struct {
    std::uint32_t start;
    std::vector<std::uint32_t> steps;
    std::uint16_t ticks;
    int waits;
  } cases[] = {
      {500, {0, 3, 0, 2, 5}, 7, 5},
      {kTicksPerDay - 2, {0, 0, 1, 1, 1}, 3, 5},
      {kTicksPerDay - 2, {4}, 3, 1},
      {kTicksPerDay - 1, {0, 2, 0}, 2, 2},
  };
  for (const auto& c : cases) {
    SteppedClock clock(c.start, c.steps);
    platform::install(clock);
    delay_(c.ticks);
    EXPECT_EQ(clock.waits, c.waits) << c.start << " + " << c.ticks;
    platform::install(screen);
  }
}

}  // namespace
}  // namespace textwin
