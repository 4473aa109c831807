// The bytes that terminals send for the keys of the PC key table, so that an
// end-to-end test types a key exactly as a person at that terminal would:
// `session.send(pty::keys::xterm::F10)`.
//
// Each family is given in its usual configuration. Where a terminal's bytes
// depend on a mode the program switches on, the constant says which:
//   - App...: application cursor keys (DECCKM, part of terminfo's smkx on
//     xterm, tmux and screen); without it the plain CSI forms are sent.
//   - KeypadFullStop: application keypad mode (DECKPAM), as the Linux
//     console sends it (and tmux and screen pass it on); in numeric keypad
//     mode every terminal sends a plain '.', the same as the main keyboard,
//     and so do the others with Num Lock on.
//   - xterm's and tmux's CtrlEnter need modifyOtherKeys (CSI > 4 ; 1 m);
//     without it Ctrl-Enter sends CR like Enter, and Ctrl-J (LF) is the only
//     way to a distinct key.
// Session::keyboard_modes() tells which modes the program has set.
#pragma once

#include <string>
#include <string_view>

namespace pty::keys {

// The byte that Ctrl with a letter sends on every legacy terminal (0x01-0x1A).
constexpr char ctrl(char letter) { return static_cast<char>((letter | 0x20) - 'a' + 1); }

// Keys that every family sends alike.
inline constexpr std::string_view Esc = "\x1b";
inline constexpr std::string_view Enter = "\r";
inline constexpr std::string_view Tab = "\t";
inline constexpr std::string_view Backspace = "\x7f";  // terminfo's kbs everywhere here
inline constexpr std::string_view CtrlJ = "\n";
inline constexpr std::string_view FullStop = ".";
inline constexpr std::string_view Ins = "\x1b[2~";
inline constexpr std::string_view Del = "\x1b[3~";
inline constexpr std::string_view F10 = "\x1b[21~";

// xterm and the terminals that copy it (VTE, konsole, alacritty, ...).
namespace xterm {
using keys::Backspace, keys::Del, keys::Enter, keys::Esc, keys::F10, keys::Ins, keys::Tab;
inline constexpr std::string_view CtrlEnter = "\x1b[27;5;13~";
inline constexpr std::string_view CtrlBackspace = "\x08";
inline constexpr std::string_view ShiftTab = "\x1b[Z";
inline constexpr std::string_view Up = "\x1b[A";
inline constexpr std::string_view Down = "\x1b[B";
inline constexpr std::string_view Right = "\x1b[C";
inline constexpr std::string_view Left = "\x1b[D";
inline constexpr std::string_view Home = "\x1b[H";
inline constexpr std::string_view End = "\x1b[F";
inline constexpr std::string_view AppUp = "\x1bOA";
inline constexpr std::string_view AppDown = "\x1bOB";
inline constexpr std::string_view AppRight = "\x1bOC";
inline constexpr std::string_view AppLeft = "\x1bOD";
inline constexpr std::string_view AppHome = "\x1bOH";
inline constexpr std::string_view AppEnd = "\x1bOF";
inline constexpr std::string_view CtrlLeft = "\x1b[1;5D";
inline constexpr std::string_view CtrlRight = "\x1b[1;5C";
inline constexpr std::string_view CtrlHome = "\x1b[1;5H";
inline constexpr std::string_view CtrlEnd = "\x1b[1;5F";
inline constexpr std::string_view KeypadFullStop = "\x1bOn";
}  // namespace xterm

// tmux (and screen for the unmodified keys): Home and End in the VT220 form.
namespace tmux {
using keys::Backspace, keys::Del, keys::Enter, keys::Esc, keys::F10, keys::Ins, keys::Tab;
using xterm::AppDown, xterm::AppLeft, xterm::AppRight, xterm::AppUp;
using xterm::CtrlBackspace, xterm::CtrlEnter, xterm::CtrlEnd, xterm::CtrlHome;
using xterm::CtrlLeft, xterm::CtrlRight, xterm::KeypadFullStop, xterm::ShiftTab;
using xterm::Down, xterm::Left, xterm::Right, xterm::Up;
inline constexpr std::string_view Home = "\x1b[1~";
inline constexpr std::string_view End = "\x1b[4~";
}  // namespace tmux

// The Linux console. Its Ctrl-Enter, Ctrl-Backspace and Ctrl-arrows send
// the same bytes as the plain keys (the back end tells them apart by the
// console's shift state, which a pseudo-terminal does not have), so they
// are deliberately missing here.
namespace linux_console {
using keys::Backspace, keys::Del, keys::Enter, keys::Esc, keys::F10, keys::Ins, keys::Tab;
using xterm::AppDown, xterm::AppLeft, xterm::AppRight, xterm::AppUp;
using xterm::Down, xterm::Left, xterm::Right, xterm::Up, xterm::KeypadFullStop;
inline constexpr std::string_view ShiftTab = "\x1b\t";
inline constexpr std::string_view Home = "\x1b[1~";
inline constexpr std::string_view End = "\x1b[4~";
}  // namespace linux_console

// rxvt and rxvt-unicode: Ctrl forms of their own (SS3 lower case, '^' final).
namespace rxvt {
using keys::Backspace, keys::Del, keys::Enter, keys::Esc, keys::F10, keys::Ins, keys::Tab;
using xterm::AppDown, xterm::AppLeft, xterm::AppRight, xterm::AppUp;
using xterm::CtrlBackspace, xterm::Down, xterm::Left, xterm::Right, xterm::Up;
using xterm::KeypadFullStop, xterm::ShiftTab;
inline constexpr std::string_view Home = "\x1b[7~";
inline constexpr std::string_view End = "\x1b[8~";
inline constexpr std::string_view CtrlLeft = "\x1bOd";
inline constexpr std::string_view CtrlRight = "\x1bOc";
inline constexpr std::string_view CtrlHome = "\x1b[7^";
inline constexpr std::string_view CtrlEnd = "\x1b[8^";
}  // namespace rxvt

// A terminal with the kitty keyboard protocol after the program pushed
// flag 1 (disambiguate escape codes, CSI > 1 u): Esc, the Ctrl and Shift
// forms and the keypad become CSI u sequences; the plain keys stay legacy.
namespace kitty {
using keys::Backspace, keys::Del, keys::Enter, keys::F10, keys::Ins, keys::Tab;
using xterm::AppDown, xterm::AppLeft, xterm::AppRight, xterm::AppUp;
using xterm::CtrlEnd, xterm::CtrlHome, xterm::CtrlLeft, xterm::CtrlRight;
using xterm::Down, xterm::End, xterm::Home, xterm::Left, xterm::Right, xterm::Up;
inline constexpr std::string_view Esc = "\x1b[27u";
inline constexpr std::string_view CtrlEnter = "\x1b[13;5u";
inline constexpr std::string_view CtrlBackspace = "\x1b[127;5u";
inline constexpr std::string_view ShiftTab = "\x1b[9;2u";
inline constexpr std::string_view KeypadFullStop = "\x1b[57409u";  // KP_DECIMAL

// Ctrl with a letter: CSI <lower-case code point> ; 5 u.
inline std::string ctrl(char letter) { return "\x1b[" + std::to_string(letter | 0x20) + ";5u"; }
}  // namespace kitty

}  // namespace pty::keys
