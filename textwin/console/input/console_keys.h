// The Windows console's key events as PC key codes. A key event carries
// what the PC keyboard service is made of: the key's scan code, the
// character it typed and the state of the shift keys, plus Windows' name of
// the key (its virtual-key code) and whether it is one of the grey keys
// beside the keypad (the enhanced flag). A named key (F10, Ctrl-Left, the
// keypad's) is found by its virtual-key code and takes its code from the
// PC keyboard's table (platform/key_codes.h), with the Alt, Ctrl and Shift
// rules of the PC; a character key gives its character, or with Ctrl or Alt
// the key that the virtual-key code or the scan code names. Pure: the
// fields of the event in, a code out, so that the rules are tested on any
// system.
#pragma once

#include <cstdint>
#include <optional>

#include "textwin/platform/key_codes.h"
#include "textwin/platform/platform.h"

namespace textwin::console {

// The control key state of a key event, bit for bit as the console gives it.
namespace state {
inline constexpr std::uint32_t kRightAlt = 0x0001;
inline constexpr std::uint32_t kLeftAlt = 0x0002;
inline constexpr std::uint32_t kRightCtrl = 0x0004;
inline constexpr std::uint32_t kLeftCtrl = 0x0008;
inline constexpr std::uint32_t kShift = 0x0010;
inline constexpr std::uint32_t kNumLock = 0x0020;
inline constexpr std::uint32_t kScrollLock = 0x0040;
inline constexpr std::uint32_t kCapsLock = 0x0080;
inline constexpr std::uint32_t kEnhanced = 0x0100;
}  // namespace state

// The fields of a KEY_EVENT_RECORD that make the code.
struct KeyEvent {
  bool down = true;
  std::uint16_t virtual_key = 0;
  std::uint16_t scan = 0;
  char16_t ch = 0;  // UTF-16; 0 where the key typed nothing
  std::uint32_t state = 0;
};

// The stroke that the event is: none for a key released, a shift key or a
// lock key on its own, and a key that is neither named nor types anything.
std::optional<platform::keys::Stroke> stroke_of(const KeyEvent& event);

// The PC code of the event: the stroke's, or none.
std::optional<std::uint16_t> pc_key(const KeyEvent& event);

// Whether Caps Lock is on by the event's state.
inline bool caps_lock_on(const KeyEvent& event) { return (event.state & state::kCapsLock) != 0; }

// The PC's Caps Lock, the bit of the keyboard-flag byte that capson sets
// and the platform applies to the letters typed, kept beside the console's
// own, which the program cannot set and which the console has applied to
// the characters of its events already. The console's state comes with
// every event: a change is the Caps Lock key pressed, which toggles the
// PC's bit as the BIOS does; and a letter typed under the console's Caps
// Lock is handed on as it would be without it, so that only the PC's bit
// decides its case.
class CapsLock {
 public:
  explicit CapsLock(bool console_on);
  void note(const KeyEvent& event, std::uint8_t& flags);
  std::uint16_t taken_off(std::uint16_t code, const KeyEvent& event) const;

 private:
  bool console_on_;
};

}  // namespace textwin::console
