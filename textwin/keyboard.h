// Keyboard input: key codes with the scan code in the high byte and the
// character in the low byte, exactly as the PC keyboard service gives them.
#pragma once

#include <cstdint>

namespace textwin {

// The next key code, in the order typed; waits (with the screen shown)
// until there is one.
std::uint16_t getxch();
// Switches Caps Lock on, leaving every other shift state as it was: letters
// typed afterwards arrive in upper case, and in lower case with Shift.
void capson();

}  // namespace textwin
