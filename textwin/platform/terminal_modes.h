// The terminal modes the back end switches on while it runs and the bytes
// that switch them off again: the alternate screen, application keypad,
// no automatic margins, line drawing, and the unambiguous key modes
// (xterm's modifyOtherKeys, or the kitty keyboard protocol once the
// terminal has said it has it). Pure: bytes from terminfo's strings.
#pragma once

#include <string>
#include <string_view>

#include "textwin/platform/terminfo.h"

namespace textwin::platform {

// Sequences that terminfo does not describe.
inline constexpr std::string_view kKittyQuery = "\x1b[?u";        // the kitty keyboard flags, if any
inline constexpr std::string_view kPrimaryAttributes = "\x1b[c";  // DA1: every terminal answers
inline constexpr std::string_view kKittyPush = "\x1b[>1u";        // disambiguate escape codes
inline constexpr std::string_view kKittyPop = "\x1b[<1u";
inline constexpr std::string_view kModifyOtherKeysOn = "\x1b[>4;1m";
inline constexpr std::string_view kModifyOtherKeysOff = "\x1b[>4m";
inline constexpr std::string_view kKeypadApplication = "\x1b=";  // DECKPAM, for the Linux console
inline constexpr std::string_view kKeypadNumeric = "\x1b>";

struct TerminalModes {
  bool console = false;       // the Linux console: keypad by DECKPAM, no key modes, no queries
  bool kitty_pushed = false;  // the kitty protocol was pushed and must be popped
};

// What goes out when the program starts, before the screen is cleared.
std::string enter_bytes(const TermInfo& info, const TerminalModes& modes);
// The queries that decide about the kitty protocol (none on the console):
// the kitty query first, then DA1, whose answer ends the kitty answer's wait.
std::string query_bytes(const TerminalModes& modes);
// Everything enter_bytes and the kitty push switched on, switched off in
// the reverse order (the kitty stack belongs to the alternate screen, so it
// is popped before leaving it), the attributes reset, the terminal's own
// cursor put back, and the normal screen.
std::string leave_bytes(const TermInfo& info, const TerminalModes& modes);

}  // namespace textwin::platform
