// The PC keyboard as the key decoder models it: a keystroke is a key of the
// US layout (a character key, or a named key such as F10 or Left) with the
// Shift, Alt and Ctrl modifiers held, and the PC keyboard service gives each
// combination one code (scan code high, character low) or none at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace textwin::platform::keys {

// Modifier bits, as in the xterm and kitty modifier parameter minus one.
inline constexpr std::uint8_t kShift = 1;
inline constexpr std::uint8_t kAlt = 2;
inline constexpr std::uint8_t kCtrl = 4;

// The keys that are not characters. The keypad's digit keys are named twice:
// with Num Lock on (the digits and the full stop) and off (its cursor keys,
// kp_insert to kp_del), which give the grey keys' codes except with Alt.
enum class Named : std::uint8_t {
  none,  // the stroke is a character
  esc,
  enter,
  tab,
  backspace,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  home,
  up,
  page_up,
  left,
  right,
  end,
  down,
  page_down,
  insert,
  del,
  kp0,
  kp1,
  kp2,
  kp3,
  kp4,
  kp5,
  kp6,
  kp7,
  kp8,
  kp9,
  kp_decimal,
  kp_divide,
  kp_multiply,
  kp_subtract,
  kp_add,
  kp_enter,
  kp_begin,
  kp_insert,
  kp_end,
  kp_down,
  kp_page_down,
  kp_left,
  kp_right,
  kp_home,
  kp_up,
  kp_page_up,
  kp_del,
  count
};

struct Stroke {
  Named named = Named::none;
  char32_t ch = 0;  // the character (Unicode) when named is none
  std::uint8_t mods = 0;
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

inline Stroke key(Named named, std::uint8_t mods = 0) { return {named, 0, mods}; }
inline Stroke text(char32_t ch, std::uint8_t mods = 0) { return {Named::none, ch, mods}; }

// The PC code of the stroke, or nothing where the PC keyboard gives none
// (Ctrl-1, Alt with a keypad digit, a character outside code page 437).
// As on the PC, Alt wins over Ctrl and Ctrl over Shift.
std::optional<std::uint16_t> pc_code(const Stroke& stroke);

// The character that the key of the US layout with this scan code types
// unshifted ('a' for 0x1E, ' ' for 0x39); none for a key that types none.
// A console that reports the scan code of a Ctrl or Alt stroke, whose
// character it gives as a control character or not at all, finds the
// stroke's key by it.
std::optional<char32_t> us_character_at(std::uint8_t scan);

// The name of a PC code that some stroke produces; empty for any other code.
std::string code_name(std::uint16_t code);

}  // namespace textwin::platform::keys
