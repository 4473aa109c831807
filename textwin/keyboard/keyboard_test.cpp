/*
 * Types key codes into the test screen and reads them back through getxch, checking order, the
 * showing of the screen before a read, and what capson does to the flag byte and to the letters
 * read after it.
 */
#include "textwin/keyboard.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "textwin/testing/screen_fixture.h"

namespace textwin {
namespace {

using KeyboardTest = ScreenTest;

TEST_F(KeyboardTest, GetxchReturnsEachKeyOnceInTheOrderTyped) {
  const std::uint16_t keys[] = {kKeyF10,  kKeyEsc, kKeyCtrlEnter, kKeyEnter, kKeyFullStop, kKeyKeypadFullStop,
                                kKeyLeft, 0x1E61};
  for (const std::uint16_t key : keys) {
    screen.type(key);
  }
  for (const std::uint16_t key : keys) {
    EXPECT_EQ(getxch(), key);
  }
  EXPECT_EQ(screen.keys_left(), 0u);
  EXPECT_FALSE(screen.ran_dry());
}

TEST_F(KeyboardTest, GetxchShowsTheScreenBeforeItWaits) {
  screen.type(kKeyEnter);
  printc(0, 0, 0x1E, 'A');
  getxch();
  EXPECT_EQ(screen.presents(), 1u);
}

TEST_F(KeyboardTest, CapsonSetsCapsLockAndNoOtherFlag) {
  const struct {
    std::uint8_t before;
    std::uint8_t after;
  } cases[] = {{0x00, 0x40}, {0x40, 0x40}, {0x3F, 0x7F}, {0x80, 0xC0}, {0xFF, 0xFF}, {0x20, 0x60}};
  // The flag is OR-ed in: 0x3F | 0x40 gives 0x7F, and a byte that already has bit 6 stays as it
  // was.
  for (const auto& c : cases) {
    screen.keyboard_flags = c.before;
    capson();
    EXPECT_EQ(screen.keyboard_flags, c.after) << std::hex << int{c.before};
  }
}

TEST_F(KeyboardTest, AfterCapsonLettersArriveWithTheirCaseInverted) {
  screen.type({0x1E61, 0x1E41, 0x0231, kKeyF10, kKeyFullStop});
  capson();
  EXPECT_EQ(getxch(), 0x1E41);  // a gives A
  EXPECT_EQ(getxch(), 0x1E61);  // Shift-A gives a
  // Low byte 0x31 is the digit 1, which has no case to invert.
  EXPECT_EQ(getxch(), 0x0231);
  EXPECT_EQ(getxch(), kKeyF10);
  EXPECT_EQ(getxch(), kKeyFullStop);
}

}  // namespace
}  // namespace textwin
