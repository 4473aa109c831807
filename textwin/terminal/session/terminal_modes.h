// The terminal modes the back end switches on while it runs and the bytes
// that switch them off again: the alternate screen, application keypad,
// no automatic margins, line drawing, the unambiguous key modes (xterm's
// modifyOtherKeys, or the kitty keyboard protocol once the terminal has said
// it has it) and xterm's Alt as an Esc prefix. Pure: bytes from terminfo's
// strings. The key modes are decided once the terminal has answered the
// queries: the kitty protocol where it answered that query, else
// modifyOtherKeys where the terminal takes it (terminal_quirks.h).
#pragma once

#include <string>
#include <string_view>

#include "textwin/terminal/entry/terminfo.h"

namespace textwin::platform {

// Sequences that terminfo does not describe.
inline constexpr std::string_view kKittyQuery = "\x1b[?u";           // the kitty keyboard flags, if any
inline constexpr std::string_view kPrimaryAttributes = "\x1b[c";     // DA1: every terminal answers
inline constexpr std::string_view kSecondaryAttributes = "\x1b[>c";  // DA2: some name themselves
inline constexpr std::string_view kKittyPush = "\x1b[>1u";           // disambiguate escape codes
inline constexpr std::string_view kKittyPop = "\x1b[<1u";
inline constexpr std::string_view kModifyOtherKeysOn = "\x1b[>4;1m";
inline constexpr std::string_view kModifyOtherKeysOff = "\x1b[>4m";
inline constexpr std::string_view kKeypadApplication = "\x1b=";  // DECKPAM, for the Linux console
inline constexpr std::string_view kKeypadNumeric = "\x1b>";
// xterm's "meta sends escape" (mode 1036), saved first and put back after:
// by default xterm sends Alt-a as the character á, the same as typing á.
inline constexpr std::string_view kMetaSendsEscapeOn = "\x1b[?1036s\x1b[?1036h";
inline constexpr std::string_view kMetaSendsEscapeBack = "\x1b[?1036r";

struct TerminalModes {
  bool console = false;            // the Linux console: keypad by DECKPAM, no key modes, no queries
  bool kitty_pushed = false;       // the kitty protocol was pushed and must be popped
  bool xterm = false;              // meta sends escape (see has_meta_sends_escape)
  bool modify_other_keys = false;  // xterm's modifyOtherKeys was sent and must be reset
  InputModes input = {};           // bracketed paste and mouse reporting (input_caps.h)
  bool asks_who = false;           // DA2 goes out with the queries (terminal_quirks.h)
};

// Whether the terminal that TERM names has xterm's mode 1036: xterm and the
// terminals that take its name, but not kitty (whose keyboard protocol sends
// Alt as a modifier anyway); others are left alone.
bool has_meta_sends_escape(std::string_view term);

// What goes out when the program starts, or is continued after a stop,
// before the screen is cleared (bracketed paste and mouse reporting last).
std::string enter_bytes(const TermInfo& info, const TerminalModes& modes);
// The queries that decide about the kitty protocol (none on the console):
// the kitty query first, then DA2 where the terminal is asked who it is
// (PuTTY's answer names it, key_table.h), then DA1, whose answer ends the
// wait for the others.
std::string query_bytes(const TerminalModes& modes);
// Everything enter_bytes and the kitty push switched on, switched off in
// the reverse order (the kitty stack belongs to the alternate screen, so it
// is popped before leaving it), the attributes reset, the screen cleared in
// the terminal's own colours with the cursor home, the terminal's own cursor
// put back, and the normal screen. The clear is for a terminal without an
// alternate screen (the Linux console, vt100, GNU screen with altscreen
// off), which would keep the program's last screen under the shell's
// prompt; where there is one, it clears only the screen being left.
std::string leave_bytes(const TermInfo& info, const TerminalModes& modes);

}  // namespace textwin::platform
