// The keyboard layer: keys from the platform's keyboard, Caps Lock (bit 6 of
// its keyboard-flag byte, which the platform applies to the letters it hands
// out), and the help-category stack behind _winfo.help: slots 0 to 19 and
// the index of the newest, -1 when empty. The library never makes a stack;
// until a caller installs one every operation on it reports WERR_NOHELP and
// changes nothing else.
#include "textwin/keyboard.h"

#include "textwin/platform/platform.h"
#include "textwin/window.h"
#include "textwin/window/status.h"

namespace textwin {

std::uint16_t getxch() { return platform::current().read_key(); }

void capson() { platform::current().keyboard_flags |= platform::kCapsLockFlag; }

std::int16_t whelpush() {
  if (_winfo.help == nullptr) {
    return report(WERR_NOHELP);
  }
  return whelpushc(_winfo.help_category);
}

std::int16_t whelpushc(int category) {
  HelpStack* stack = _winfo.help;
  if (stack == nullptr) {
    return report(WERR_NOHELP);
  }
  if (stack->top >= kHelpStackSlots - 1) {
    return report(WERR_HELPFULL);
  }
  ++stack->top;
  stack->categories[stack->top] = static_cast<std::int16_t>(category);
  return report(WERR_NONE);
}

std::int16_t whelpop() {
  HelpStack* stack = _winfo.help;
  if (stack == nullptr) {
    return report(WERR_NOHELP);
  }
  if (stack->top < 0) {
    return report(WERR_HELPEMPTY);
  }
  _winfo.help_category = stack->categories[stack->top];
  --stack->top;
  return report(WERR_NONE);
}

}  // namespace textwin
