// Keyboard input: key codes with the scan code in the high byte and the
// character in the low byte, exactly as the PC keyboard service gives them;
// and the help-category stack that the form reader brackets its hooks with.
#pragma once

#include <cstdint>

#include "textwin/platform/named_keys.h"

namespace textwin {

// --- Key codes by name -------------------------------------------------------
// kKeyEsc, kKeyEnter, kKeyF10 ... : platform/named_keys.h, below the
// keyboard so that the terminal's key decoder builds its codes from the
// same table.

// --- Reading keys (keyboard.cpp) ---------------------------------------------
// The next key code, in the order typed; waits (with the screen shown)
// until there is one.
std::uint16_t getxch();
// Switches Caps Lock on, leaving every other shift state as it was: letters
// typed afterwards arrive in upper case, and in lower case with Shift.
void capson();

// --- The help-category stack (help_stack.cpp) --------------------------------
// Slots 0 to 19 and the index of the newest, -1 when empty. The library
// never makes one: _winfo.help stays null until a caller installs a stack,
// and until then each operation reports WERR_NOHELP and changes nothing else.
inline constexpr int kHelpStackSlots = 20;

struct HelpStack {
  std::int16_t categories[kHelpStackSlots] = {};
  std::int16_t top = -1;  // slot of the newest category; -1 when empty
};

// Each stores its code in _winfo.error and returns it: WERR_NONE,
// WERR_NOHELP, WERR_HELPFULL (pushes) or WERR_HELPEMPTY (whelpop).
std::int16_t whelpush();               // pushes _winfo.help_category
std::int16_t whelpushc(int category);  // pushes the low 16 bits of category
std::int16_t whelpop();                // pops into _winfo.help_category

}  // namespace textwin
