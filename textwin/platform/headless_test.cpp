/*
 * Drives the scripted platform through its public calls: the blank start, queued keys, the dry Esc
 * and the throw after it, and the clock's wrap. Keys are read through read_key, inherited from
 * Platform, rather than next_key, which is protected. apply_caps_lock is checked apart, as a
 * function of key and flags.
 */
#include "textwin/platform/headless.h"

#include <gtest/gtest.h>

#include "textwin/platform/named_keys.h"

namespace textwin::platform {
namespace {

TEST(Headless, StartsBlankInTheStartAttributeWithTheStartCursor) {
  Headless screen;
  EXPECT_EQ(screen.row_text(24), std::string(80, ' '));
  EXPECT_EQ(screen.attr_at(12, 40), kStartAttribute);
  EXPECT_EQ(screen.cursor.start, 6);
  EXPECT_EQ(screen.cursor.end, 7);
}

TEST(Headless, KeysComeInTheOrderTypedThenEscWhenDry) {
  Headless screen;
  screen.type({kKeyF10, kKeyEnter});
  EXPECT_EQ(screen.read_key(), kKeyF10);
  EXPECT_EQ(screen.read_key(), kKeyEnter);
  // Taking the last key is not running dry; only a read that finds the queue empty is.
  EXPECT_FALSE(screen.ran_dry());
  EXPECT_EQ(screen.read_key(), kKeyEsc);
  EXPECT_TRUE(screen.ran_dry());
  // Three reads, three presents: the dry one shows the screen too.
  EXPECT_EQ(screen.presents(), 3u);
}

// A loop that does not end on Esc (Esc switched off in a form) must still
// end: the next dry read throws instead of blocking or handing out Esc again.
TEST(Headless, ReadingOnAfterTheDryEscThrowsUntilKeysAreTyped) {
  Headless screen;
  EXPECT_EQ(screen.read_key(), kKeyEsc);
  EXPECT_THROW(screen.read_key(), KeysRanOut);
  EXPECT_THROW(screen.read_key(), KeysRanOut);
  screen.type(kKeyTab);
  EXPECT_EQ(screen.read_key(), kKeyTab);
  EXPECT_EQ(screen.read_key(), kKeyEsc);
  EXPECT_THROW(screen.read_key(), KeysRanOut);
}

TEST(Headless, CapsLockInvertsLettersOnly) {
  struct Case {
    std::uint16_t in;
    std::uint8_t flags;
    std::uint16_t out;
  };
  // Only bit 0x40 matters: 0xBF sets the other seven and changes nothing. Under it 0x61 and 0x41
  // swap, and the scan byte 0x1E is kept.
  const Case cases[] = {
      {0x1E61, 0x00, 0x1E61},
      {0x1E61, 0x40, 0x1E41},
      {0x1E41, 0x40, 0x1E61},
      {0x0231, 0x40, 0x0231},
      {kKeyF10, 0x40, kKeyF10},
      {0x1E61, 0xBF, 0x1E61},
      {kKeyCtrlEnter, 0x40, kKeyCtrlEnter},
      {0x0000, 0x40, 0x0000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(apply_caps_lock(c.in, c.flags), c.out) << std::hex << c.in;
  }
}

TEST(Headless, WaitingStepsTheClockAndWrapsAtMidnight) {
  Headless screen;
  // The last tick of the day: one step gives kTicksPerDay, which set_ticks reduces to 0.
  screen.set_ticks(kTicksPerDay - 1);
  screen.wait_for_tick();
  EXPECT_EQ(screen.ticks(), 0u);
  EXPECT_EQ(screen.waits(), 1u);
}

}  // namespace
}  // namespace textwin::platform
