// Key events to strokes: the named keys by their virtual-key codes (the grey
// keys told from the keypad's by the enhanced flag, as the PC tells them by
// their 0xE0 prefix), the character keys by their character, or under Ctrl
// and Alt, where the console gives a control character or the character
// of Alt's layout, by the key itself.
#include "textwin/console/input/console_keys.h"

#include <array>
#include <utility>

namespace textwin::console {
namespace {

using platform::keys::Named;
using platform::keys::Stroke;

// Windows' virtual-key codes of the keys that are named.
struct NamedKey {
  std::uint16_t virtual_key;
  Named enhanced;  // with the enhanced flag: a grey key, or the keypad's Enter
  Named plain;     // without it: the keypad's key (Num Lock off), or the main Enter
};

constexpr std::array<NamedKey, 32> kNamedKeys = {{
    {0x1B, Named::esc, Named::esc},
    {0x0D, Named::kp_enter, Named::enter},
    {0x09, Named::tab, Named::tab},
    {0x08, Named::backspace, Named::backspace},
    {0x70, Named::f1, Named::f1},
    {0x71, Named::f2, Named::f2},
    {0x72, Named::f3, Named::f3},
    {0x73, Named::f4, Named::f4},
    {0x74, Named::f5, Named::f5},
    {0x75, Named::f6, Named::f6},
    {0x76, Named::f7, Named::f7},
    {0x77, Named::f8, Named::f8},
    {0x78, Named::f9, Named::f9},
    {0x79, Named::f10, Named::f10},
    {0x7A, Named::f11, Named::f11},
    {0x7B, Named::f12, Named::f12},
    {0x24, Named::home, Named::kp_home},
    {0x26, Named::up, Named::kp_up},
    {0x21, Named::page_up, Named::kp_page_up},
    {0x25, Named::left, Named::kp_left},
    {0x27, Named::right, Named::kp_right},
    {0x23, Named::end, Named::kp_end},
    {0x28, Named::down, Named::kp_down},
    {0x22, Named::page_down, Named::kp_page_down},
    {0x2D, Named::insert, Named::kp_insert},
    {0x2E, Named::del, Named::kp_del},
    {0x0C, Named::kp_begin, Named::kp_begin},  // the keypad's 5 with Num Lock off
    {0x6E, Named::kp_decimal, Named::kp_decimal},
    {0x6F, Named::kp_divide, Named::kp_divide},
    {0x6A, Named::kp_multiply, Named::kp_multiply},
    {0x6D, Named::kp_subtract, Named::kp_subtract},
    {0x6B, Named::kp_add, Named::kp_add},
}};

// VK_NUMPAD0 to VK_NUMPAD9 (0x60 to 0x69), the keypad's digits with Num
// Lock on, are in the order of Named's kp0 to kp9.
std::optional<Named> named_key(const KeyEvent& event) {
  if (event.virtual_key >= 0x60 && event.virtual_key <= 0x69) {
    return static_cast<Named>(static_cast<int>(Named::kp0) + (event.virtual_key - 0x60));
  }
  for (const NamedKey& key : kNamedKeys) {
    if (key.virtual_key == event.virtual_key) {
      return (event.state & state::kEnhanced) != 0 ? key.enhanced : key.plain;
    }
  }
  return std::nullopt;
}

std::uint8_t modifiers(std::uint32_t key_state) {
  std::uint8_t mods = 0;
  if ((key_state & state::kShift) != 0) {
    mods |= platform::keys::kShift;
  }
  if ((key_state & (state::kLeftCtrl | state::kRightCtrl)) != 0) {
    mods |= platform::keys::kCtrl;
  }
  if ((key_state & (state::kLeftAlt | state::kRightAlt)) != 0) {
    mods |= platform::keys::kAlt;
  }
  return mods;
}

// AltGr, which the console reports as the right Alt with a Ctrl, typing a
// character of the layout ('@' on a German keyboard): the character, as typed.
bool typed_with_alt_gr(const KeyEvent& event) {
  return (event.state & state::kRightAlt) != 0 &&
         (event.state & (state::kLeftCtrl | state::kRightCtrl)) != 0 && event.ch >= 0x20 && event.ch != 0x7F;
}

// The key of a Ctrl or Alt stroke: letters and digits by their virtual-key
// codes, which name them in any layout, the space bar, and the other keys
// by their scan codes on the US layout.
std::optional<char32_t> key_character(const KeyEvent& event) {
  const std::uint16_t vk = event.virtual_key;
  if (vk >= 'A' && vk <= 'Z') {
    return static_cast<char32_t>(vk - 'A' + 'a');
  }
  if ((vk >= '0' && vk <= '9') || vk == ' ') {
    return static_cast<char32_t>(vk);
  }
  return platform::keys::us_character_at(static_cast<std::uint8_t>(event.scan));
}

// A character outside the basic plane (half of a surrogate pair) has no
// place in code page 437, nor does a control character typed alone.
bool is_character(char16_t ch) { return ch >= 0x20 && ch != 0x7F && (ch < 0xD800 || ch > 0xDFFF); }

}  // namespace

std::optional<Stroke> stroke_of(const KeyEvent& event) {
  if (!event.down) {
    return std::nullopt;
  }
  const std::uint8_t mods = modifiers(event.state);
  if (const auto named = named_key(event)) {
    return platform::keys::key(*named, mods);
  }
  if (typed_with_alt_gr(event)) {
    return platform::keys::text(event.ch);
  }
  if ((mods & (platform::keys::kCtrl | platform::keys::kAlt)) != 0) {
    if (const auto ch = key_character(event)) {
      return platform::keys::text(*ch, mods);
    }
    return std::nullopt;
  }
  if (is_character(event.ch)) {
    // The character as the layout and Shift made it: Shift is in it already.
    return platform::keys::text(event.ch);
  }
  return std::nullopt;
}

CapsLock::CapsLock(bool console_on) : console_on_(console_on) {}

void CapsLock::note(const KeyEvent& event, std::uint8_t& flags) {
  if (caps_lock_on(event) != console_on_) {
    console_on_ = caps_lock_on(event);
    flags ^= platform::kCapsLockFlag;
  }
}

std::uint16_t CapsLock::taken_off(std::uint16_t code, const KeyEvent& event) const {
  const auto low = static_cast<char>(code & 0xFF);
  const bool letter = (low >= 'a' && low <= 'z') || (low >= 'A' && low <= 'Z');
  if (!caps_lock_on(event) || !letter) {
    return code;
  }
  return static_cast<std::uint16_t>(code ^ 0x20);
}

std::optional<std::uint16_t> pc_key(const KeyEvent& event) {
  const auto stroke = stroke_of(event);
  if (!stroke) {
    return std::nullopt;
  }
  return platform::keys::pc_code(*stroke);
}

}  // namespace textwin::console
