// Keys from the platform's keyboard; Caps Lock is bit 6 of its keyboard-flag
// byte, which the platform applies to the letters it hands out.
#include "textwin/keyboard.h"

#include "textwin/platform/platform.h"

namespace textwin {

std::uint16_t getxch() { return platform::current().read_key(); }

void capson() { platform::current().keyboard_flags |= platform::kCapsLockFlag; }

}  // namespace textwin
