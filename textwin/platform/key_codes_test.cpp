// The PC keyboard model's rules, stroke by stroke: a character key gives its
// US-layout scan code and the character typed, Shift the shifted character,
// Ctrl the control character, Alt the scan code alone (the digit row codes
// of its own); Alt wins over Ctrl and Ctrl over Shift; the keypad with Num
// Lock on gives its digits, and with Shift its cursor keys; a character
// beyond ASCII gives its code page 437 byte; and some strokes give no code
// at all. What the named keys' table holds key by key, the key decoder's
// tables check from the bytes each terminal sends.
#include "textwin/platform/key_codes.h"

#include <gtest/gtest.h>

#include <optional>

#include "textwin/platform/named_keys.h"

namespace textwin::platform::keys {
namespace {

TEST(KeyCodes, StrokesGiveTheCodesOfThePcKeyboard) {
  const struct {
    Stroke stroke;
    std::optional<std::uint16_t> code;
  } cases[] = {
      // Characters under their key's scan code, shifted or not.
      {text(U'a'), 0x1E61},
      {text(U'A'), 0x1E41},
      {text(U'a', kShift), 0x1E41},
      {text(U'.'), kKeyFullStop},
      {text(U'.', kShift), 0x343E},
      {text(U'>'), 0x343E},
      {text(U'1', kShift), 0x0221},
      {text(U' '), 0x3920},
      // Ctrl: the control character under the letter's scan code, as the
      // form reader's Ctrl keys arrive; a digit without one has no code.
      {text(U'r', kCtrl), kKeyCtrlR},
      {text(U'T', kCtrl), kKeyCtrlT},
      {text(U'y', kCtrl | kShift), kKeyCtrlY},
      {text(U'u', kCtrl), kKeyCtrlU},
      {text(U'2', kCtrl), 0x0300},
      {text(U'[', kCtrl), 0x1A1B},
      {text(U'1', kCtrl), std::nullopt},
      // Alt: the scan code alone; the digit row has codes of its own.
      {text(U'a', kAlt), 0x1E00},
      {text(U'a', kAlt | kCtrl), 0x1E00},
      {text(U'1', kAlt), 0x7800},
      {text(U'=', kAlt), 0x8300},
      // Named keys with more than one modifier: the strongest one counts.
      {key(Named::left, kCtrl | kShift), kKeyCtrlLeft},
      {key(Named::left, kAlt | kCtrl), 0x9B00},
      {key(Named::tab, kCtrl | kShift), 0x9400},
      {key(Named::enter, kShift), kKeyEnter},
      {key(Named::kp_enter, kCtrl), kKeyCtrlEnter},
      // The keypad with Num Lock on; Shift gives the cursor key.
      {key(Named::kp_decimal), kKeyKeypadFullStop},
      {key(Named::kp_decimal, kShift), kKeyDel},
      {key(Named::kp4), 0x4B34},
      {key(Named::kp4, kShift), kKeyLeft},
      {key(Named::kp1, kAlt), std::nullopt},
      // Beyond ASCII: the code page 437 byte alone, or nothing.
      {text(U'\u00E9'), 0x0082},        // é
      {text(U'\u2591'), 0x00B0},        // ░
      {text(U'\u20AC'), std::nullopt},  // € is not in the code page
      {text(U'\u00E9', kCtrl), std::nullopt},
      {text(U'\x07'), std::nullopt},  // a control character is no key
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc_code(c.stroke), c.code)
        << static_cast<int>(c.stroke.named) << " U+" << std::hex << static_cast<std::uint32_t>(c.stroke.ch)
        << " mods " << int{c.stroke.mods};
  }
}

// Each character key found again by its scan code, as a console reports a
// Ctrl or Alt stroke; a key that types nothing has none.
TEST(KeyCodes, ScanCodesGiveTheUsKeysCharacter) {
  const struct {
    std::uint8_t scan;
    std::optional<char32_t> ch;
  } cases[] = {
      {0x02, U'1'},         {0x0D, U'='},         {0x10, U'q'},         {0x1B, U']'},
      {0x1E, U'a'},         {0x29, U'`'},         {0x2B, U'\\'},        {0x35, U'/'},
      {0x39, U' '},         {0x01, std::nullopt}, {0x0E, std::nullopt}, {0x1C, std::nullopt},
      {0x36, std::nullopt}, {0x44, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(us_character_at(c.scan), c.ch) << std::hex << int{c.scan};
  }
  for (char32_t ch = U'!'; ch < 0x7F; ++ch) {
    const std::uint16_t code = *pc_code(text(ch));
    const auto unshifted = us_character_at(static_cast<std::uint8_t>(code >> 8));
    ASSERT_TRUE(unshifted) << std::hex << code;
    EXPECT_TRUE(pc_code(text(*unshifted, kShift)) == code || pc_code(text(*unshifted)) == code)
        << std::hex << code;
  }
}

}  // namespace
}  // namespace textwin::platform::keys
