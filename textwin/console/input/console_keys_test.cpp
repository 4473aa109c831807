// Key events as the Windows console delivers them (and Wine's console, which
// makes them from a terminal's bytes, with the grey keys not marked as
// enhanced) against the codes of the PC keyboard table.
#include "textwin/console/input/console_keys.h"

#include <gtest/gtest.h>

#include <optional>

#include "textwin/platform/named_keys.h"

namespace textwin::console {
namespace {

using namespace state;

constexpr std::uint32_t kCtrl = kLeftCtrl;
constexpr std::uint32_t kAltGr = kRightAlt | kLeftCtrl;

TEST(ConsoleKeys, EventsGiveThePcCodes) {
  const struct {
    const char* what;
    KeyEvent event;
    std::optional<std::uint16_t> code;
  } cases[] = {
      {"F10", {true, 0x79, 0x44, 0, 0}, kKeyF10},
      {"Shift-F10", {true, 0x79, 0x44, 0, kShift}, 0x5D00},
      {"Esc", {true, 0x1B, 0x01, 0x1B, 0}, kKeyEsc},
      {"Enter", {true, 0x0D, 0x1C, 0x0D, 0}, kKeyEnter},
      {"Ctrl-Enter", {true, 0x0D, 0x1C, 0x0A, kCtrl}, kKeyCtrlEnter},
      {"keypad Enter", {true, 0x0D, 0x1C, 0x0D, kEnhanced}, kKeyEnter},
      {"Ctrl-keypad Enter", {true, 0x0D, 0x1C, 0x0A, kEnhanced | kRightCtrl}, kKeyCtrlEnter},
      {"Tab", {true, 0x09, 0x0F, 0x09, 0}, kKeyTab},
      {"Shift-Tab", {true, 0x09, 0x0F, 0x09, kShift}, kKeyShiftTab},
      {"Backspace", {true, 0x08, 0x0E, 0x08, 0}, kKeyBackspace},
      {"Ctrl-Backspace", {true, 0x08, 0x0E, 0x7F, kCtrl}, kKeyCtrlBackspace},
      {"grey Left", {true, 0x25, 0x4B, 0, kEnhanced}, kKeyLeft},
      {"Ctrl-Left", {true, 0x25, 0x4B, 0, kEnhanced | kCtrl}, kKeyCtrlLeft},
      {"Ctrl-Left from Wine", {true, 0x25, 0x4B, 0, kCtrl}, kKeyCtrlLeft},
      {"Alt-grey Left", {true, 0x25, 0x4B, 0, kEnhanced | kLeftAlt}, 0x9B00},
      {"Ctrl-Right", {true, 0x27, 0x4D, 0, kEnhanced | kRightCtrl}, kKeyCtrlRight},
      {"Ctrl-Home", {true, 0x24, 0x47, 0, kEnhanced | kCtrl}, kKeyCtrlHome},
      {"Ctrl-End", {true, 0x23, 0x4F, 0, kEnhanced | kCtrl}, kKeyCtrlEnd},
      {"Del", {true, 0x2E, 0x53, 0, kEnhanced}, kKeyDel},
      {"Ins", {true, 0x2D, 0x52, 0, kEnhanced}, kKeyIns},
      {"keypad Del, Num Lock off", {true, 0x2E, 0x53, 0, 0}, kKeyDel},
      {"keypad 5, Num Lock off", {true, 0x0C, 0x4C, 0, 0}, 0x4C00},
      {"keypad full stop", {true, 0x6E, 0x53, u'.', kNumLock}, kKeyKeypadFullStop},
      {"keypad 7", {true, 0x67, 0x47, u'7', kNumLock}, 0x4737},
      {"keypad /", {true, 0x6F, 0x35, u'/', kEnhanced}, 0x352F},
      {"full stop", {true, 0xBE, 0x34, u'.', 0}, kKeyFullStop},
      {"a", {true, 0x41, 0x1E, u'a', 0}, 0x1E61},
      {"Shift-a", {true, 0x41, 0x1E, u'A', kShift}, 0x1E41},
      {"space", {true, 0x20, 0x39, u' ', 0}, 0x3920},
      {"!", {true, 0x31, 0x02, u'!', kShift}, 0x0221},
      {"Ctrl-R", {true, 0x52, 0x13, 0x12, kCtrl}, kKeyCtrlR},
      {"Ctrl-Shift-Y", {true, 0x59, 0x15, 0x19, kCtrl | kShift}, kKeyCtrlY},
      {"Ctrl-2", {true, 0x32, 0x03, 0, kCtrl}, 0x0300},
      {"Ctrl-[", {true, 0xDB, 0x1A, 0x1B, kCtrl}, 0x1A1B},
      {"Ctrl-1", {true, 0x31, 0x02, 0, kCtrl}, std::nullopt},
      {"Alt-x", {true, 0x58, 0x2D, u'x', kLeftAlt}, 0x2D00},
      {"Alt-1", {true, 0x31, 0x02, u'1', kLeftAlt}, 0x7800},
      {"Alt-=", {true, 0xBB, 0x0D, u'=', kLeftAlt}, 0x8300},
      // A German keyboard: Z where the US one has Y, and AltGr's @.
      {"German z", {true, 0x5A, 0x15, u'z', 0}, 0x2C7A},
      {"German Ctrl-Z", {true, 0x5A, 0x15, 0x1A, kCtrl}, 0x2C1A},
      {"AltGr-Q", {true, 0x51, 0x10, u'@', kAltGr}, 0x0340},
      {"e acute", {true, 0, 0, u'\u00E9', 0}, 0x0082},
      {"euro sign", {true, 0, 0, u'\u20AC', 0}, std::nullopt},
      {"surrogate", {true, 0, 0, u'\xD83D', 0}, std::nullopt},
      {"key released", {false, 0x41, 0x1E, u'a', 0}, std::nullopt},
      {"Shift alone", {true, 0x10, 0x2A, 0, kShift}, std::nullopt},
      {"Ctrl alone", {true, 0x11, 0x1D, 0, kCtrl}, std::nullopt},
      {"Caps Lock", {true, 0x14, 0x3A, 0, kCapsLock}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc_key(c.event), c.code) << c.what;
  }
}

// capson's bit decides the case of the letters typed, whatever the console's
// own Caps Lock did to them; the Caps Lock key toggles the bit as on a PC.
TEST(ConsoleKeys, TheCapsLockBitAloneDecidesTheCase) {
  std::uint8_t flags = 0;
  CapsLock caps(false);
  const KeyEvent a{true, 0x41, 0x1E, u'a', 0};
  const KeyEvent shift_a{true, 0x41, 0x1E, u'A', kShift};
  const KeyEvent a_under_caps{true, 0x41, 0x1E, u'A', kCapsLock};
  const KeyEvent shift_a_under_caps{true, 0x41, 0x1E, u'a', kShift | kCapsLock};
  const KeyEvent one_under_caps{true, 0x31, 0x02, u'1', kCapsLock};

  caps.note(a, flags);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(caps.taken_off(*pc_key(a), a), 0x1E61);
  EXPECT_EQ(caps.taken_off(*pc_key(shift_a), shift_a), 0x1E41);

  caps.note(a_under_caps, flags);  // the console's Caps Lock pressed
  EXPECT_EQ(flags, platform::kCapsLockFlag);
  EXPECT_EQ(caps.taken_off(*pc_key(a_under_caps), a_under_caps), 0x1E61);
  EXPECT_EQ(caps.taken_off(*pc_key(shift_a_under_caps), shift_a_under_caps), 0x1E41);
  EXPECT_EQ(caps.taken_off(*pc_key(one_under_caps), one_under_caps), 0x0231);
  caps.note(shift_a_under_caps, flags);
  EXPECT_EQ(flags, platform::kCapsLockFlag);

  flags = 0;            // capson's opposite: the program's bit off, the console's on
  caps.note(a, flags);  // pressed again
  EXPECT_EQ(flags, platform::kCapsLockFlag);
}

}  // namespace
}  // namespace textwin::console
