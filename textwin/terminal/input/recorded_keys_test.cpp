// The keys of fourteen terminal emulators as they sent them, recorded with
// real key presses (tests/keyrec/record.sh, under Xvfb, each emulator with
// its default settings, in the modes the back end switches on), decoded as
// the back end sets the decoder up for each (its TERM's family and terminfo
// entry, its erase character, its answers to the queries). Each row is one
// byte string that the emulator sent, the keys it must give, and the
// presses that sent it: where several presses send the same bytes the
// terminal cannot tell them apart, and the row gives one of them (the key
// pressed without modifiers where that is one). tests/keyrec/recorded/
// holds the recordings; `keyrec_replay --table` prints a recording's rows.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/input/key_decoder_check.h"
#include "textwin/terminal/session/key_decoder_setup.h"

namespace textwin::platform {
namespace {

using namespace std::string_literals;
using namespace test;

struct Recorded {
  const char* emulator;
  const char* term;
  char erase;
  std::string replies;  // the answers to the queries at the start
  std::vector<Case> rows;
};

// clang-format off

// pterm 0.78, TERM=xterm.
const Recorded kPterm = {"pterm", "xterm", '\x7f', "\x1b[>0;136;0c\x1b[?6c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc
    {"\x0d"s, {0x1C0D}},  // Enter, Shift-Enter, Ctrl-Enter
    {"\x09"s, {0x0F09}},  // Tab, Ctrl-Tab
    {"\x7f"s, {0x0E08}},  // Backspace, Ctrl-Backspace, Ctrl-Del
    {"\x1b[11~"s, {0x3B00}},  // F1, Ctrl-F1
    {"\x1b[12~"s, {0x3C00}},  // F2, Ctrl-F2
    {"\x1b[13~"s, {0x3D00}},  // F3, Ctrl-F3
    {"\x1b[14~"s, {0x3E00}},  // F4, Ctrl-F4
    {"\x1b[15~"s, {0x3F00}},  // F5, Ctrl-F5
    {"\x1b[17~"s, {0x4000}},  // F6, Ctrl-F6
    {"\x1b[18~"s, {0x4100}},  // F7, Ctrl-F7
    {"\x1b[19~"s, {0x4200}},  // F8, Ctrl-F8
    {"\x1b[20~"s, {0x4300}},  // F9, Ctrl-F9
    {"\x1b[21~"s, {0x4400}},  // F10, Ctrl-F10
    {"\x1b[23~"s, {0x8500}},  // F11, Shift-F1, Shift-F11, Ctrl-F11
    {"\x1b[24~"s, {0x8600}},  // F12, Shift-F2, Shift-F12, Ctrl-F12
    {"\x1b[1~"s, {0x4700}},  // Home, Shift-Home, Alt-Home
    {"\x1bOA"s, {0x4800}},  // Up, Shift-Up
    {"\x1b[5~"s, {0x4900}},  // PgUp, Alt-PgUp
    {"\x1bOD"s, {0x4B00}},  // Left, Shift-Left
    {"\x1bOC"s, {0x4D00}},  // Right, Shift-Right
    {"\x1b[4~"s, {0x4F00}},  // End, Shift-End, Alt-End
    {"\x1bOB"s, {0x5000}},  // Down, Shift-Down
    {"\x1b[6~"s, {0x5100}},  // PgDn, Alt-PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins, Alt-Ins
    {"\x1b[3~"s, {0x5300}},  // Del, Shift-Del, Alt-Del
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x08"s, {0x0E7F}},  // Shift-Backspace; ^H, Ctrl-Backspace where the erase character is ^?
    {"\x1b[25~"s, {0x5600}},  // Shift-F3
    {"\x1b[26~"s, {0x5700}},  // Shift-F4
    {"\x1b[28~"s, {0x5800}},  // Shift-F5
    {"\x1b[29~"s, {0x5900}},  // Shift-F6
    {"\x1b[31~"s, {0x5A00}},  // Shift-F7
    {"\x1b[32~"s, {0x5B00}},  // Shift-F8
    {"\x1b[33~"s, {0x5C00}},  // Shift-F9
    {"\x1b[34~"s, {0x5D00}},  // Shift-F10
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x1b[A"s, {0x8D00}},  // Ctrl-Up
    {"\x1b[D"s, {0x7300}},  // Ctrl-Left
    {"\x1b[C"s, {0x7400}},  // Ctrl-Right
    {"\x1b[B"s, {0x9100}},  // Ctrl-Down
    {"\x1b\x0d"s, {0x1C00}},  // Alt-Enter
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x7f"s, {0x0E00}},  // Alt-Backspace
    {"\x1b\x1b[11~"s, {0x6800}},  // Alt-F1
    {"\x1b\x1b[12~"s, {0x6900}},  // Alt-F2
    {"\x1b\x1b[13~"s, {0x6A00}},  // Alt-F3
    {"\x1b\x1b[14~"s, {0x6B00}},  // Alt-F4
    {"\x1b\x1b[15~"s, {0x6C00}},  // Alt-F5
    {"\x1b\x1b[17~"s, {0x6D00}},  // Alt-F6
    {"\x1b\x1b[18~"s, {0x6E00}},  // Alt-F7
    {"\x1b\x1b[19~"s, {0x6F00}},  // Alt-F8
    {"\x1b\x1b[20~"s, {0x7000}},  // Alt-F9
    {"\x1b\x1b[21~"s, {0x7100}},  // Alt-F10
    {"\x1b\x1b[23~"s, {0x8B00}},  // Alt-F11
    {"\x1b\x1b[24~"s, {0x8C00}},  // Alt-F12
    {"\x1b\x1bOA"s, {0x9800}},  // Alt-Up
    {"\x1b\x1bOD"s, {0x9B00}},  // Alt-Left
    {"\x1b\x1bOC"s, {0x9D00}},  // Alt-Right
    {"\x1b\x1bOB"s, {0xA000}},  // Alt-Down
    {"\x1bOp"s, {0x5200}},  // NLoff Keypad Ins, NLoff Shift-Keypad Ins, NLoff Ctrl-Keypad Ins, NLon Keypad 0, NLon Shift-Keypad 0, NLon Ctrl-Keypad 0
    {"\x1bOq"s, {0x4F00}},  // NLoff Keypad End, NLoff Shift-Keypad End, NLoff Ctrl-Keypad End, NLon Keypad 1, NLon Shift-Keypad 1, NLon Ctrl-Keypad 1
    {"\x1bOr"s, {0x5000}},  // NLoff Keypad Down, NLoff Shift-Keypad Down, NLoff Ctrl-Keypad Down, NLon Keypad 2, NLon Shift-Keypad 2, NLon Ctrl-Keypad 2
    {"\x1bOs"s, {0x5100}},  // NLoff Keypad PgDn, NLoff Shift-Keypad PgDn, NLoff Ctrl-Keypad PgDn, NLon Keypad 3, NLon Shift-Keypad 3, NLon Ctrl-Keypad 3
    {"\x1bOt"s, {0x4B00}},  // NLoff Keypad Left, NLoff Shift-Keypad Left, NLoff Ctrl-Keypad Left, NLon Keypad 4, NLon Shift-Keypad 4, NLon Ctrl-Keypad 4
    {"\x1bOu"s, {0x4C00}},  // NLoff Keypad Keypad 5, NLoff Shift-Keypad Keypad 5, NLoff Ctrl-Keypad Keypad 5, NLon Keypad 5, NLon Shift-Keypad 5, NLon Ctrl-Keypad 5
    {"\x1bOv"s, {0x4D00}},  // NLoff Keypad Right, NLoff Shift-Keypad Right, NLoff Ctrl-Keypad Right, NLon Keypad 6, NLon Shift-Keypad 6, NLon Ctrl-Keypad 6
    {"\x1bOw"s, {0x4700}},  // NLoff Keypad Home, NLoff Shift-Keypad Home, NLoff Ctrl-Keypad Home, NLon Keypad 7, NLon Shift-Keypad 7, NLon Ctrl-Keypad 7
    {"\x1bOx"s, {0x4800}},  // NLoff Keypad Up, NLoff Shift-Keypad Up, NLoff Ctrl-Keypad Up, NLon Keypad 8, NLon Shift-Keypad 8, NLon Ctrl-Keypad 8
    {"\x1bOy"s, {0x4900}},  // NLoff Keypad PgUp, NLoff Shift-Keypad PgUp, NLoff Ctrl-Keypad PgUp, NLon Keypad 9, NLon Shift-Keypad 9, NLon Ctrl-Keypad 9
    {"\x1bOn"s, {0x5300}},  // NLoff Keypad Del, NLoff Shift-Keypad Del, NLoff Ctrl-Keypad Del, NLon Keypad ., NLon Shift-Keypad ., NLon Ctrl-Keypad .
    {"\x1b\x1bOn"s, {0xA300}},  // NLoff Alt-Keypad Del, NLon Alt-Keypad .
    {"\x1bOQ"s, {0x352F}},  // NLoff Keypad /, NLoff Shift-Keypad /, NLoff Ctrl-Keypad /, NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /
    {"\x1b\x1bOQ"s, {0xA400}},  // NLoff Alt-Keypad /, NLon Alt-Keypad /
    {"\x1bOR"s, {0x372A}},  // NLoff Keypad *, NLoff Shift-Keypad *, NLoff Ctrl-Keypad *, NLon Keypad *, NLon Shift-Keypad *, NLon Ctrl-Keypad *
    {"\x1b\x1bOR"s, {0x3700}},  // NLoff Alt-Keypad *, NLon Alt-Keypad *
    {"\x1bOS"s, {0x4A2D}},  // NLoff Keypad -, NLoff Shift-Keypad -, NLoff Ctrl-Keypad -, NLon Keypad -, NLon Shift-Keypad -, NLon Ctrl-Keypad -
    {"\x1b\x1bOS"s, {0x4A00}},  // NLoff Alt-Keypad -, NLon Alt-Keypad -
    {"\x1bOl"s, {0x4E2B}},  // NLoff Keypad +, NLoff Ctrl-Keypad +, NLon Keypad +, NLon Ctrl-Keypad +
    {"\x1bOm"s, {0x4E2B}},  // NLoff Shift-Keypad +, NLon Shift-Keypad +
    {"\x1b\x1bOl"s, {0x4E00}},  // NLoff Alt-Keypad +, NLon Alt-Keypad +
    {"\x1bOM"s, {0x1C0D}},  // NLoff Keypad Enter, NLoff Shift-Keypad Enter, NLoff Ctrl-Keypad Enter, NLon Keypad Enter, NLon Shift-Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x1b\x1bOM"s, {0xA600}},  // NLoff Alt-Keypad Enter, NLon Alt-Keypad Enter
    {"\x1bOP"s, {}},  // Num Lock on, Num Lock off
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"1"s, {0x0231}},  // '1'
    {"!"s, {0x0221}},  // '!'
    {"."s, {0x342E}},  // '.'
    {"/"s, {0x352F}},  // '/'
    {" "s, {0x3920}},  // Space
    {"-"s, {0x0C2D}},  // '-'
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1c"s, {0x2B1C}},  // Ctrl-Backslash
    {"\x1d"s, {0x1B1D}},  // Ctrl-]
    {"\x00"s, {0x0300}},  // Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\x1b" "1"s, {0x7800}},  // Alt-1
    {"\x1b."s, {0x3400}},  // Alt-.
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// alacritty 0.11.0, TERM=alacritty.
const Recorded kAlacritty = {"alacritty", "alacritty", '\x7f', "\x1b[>0;1700;1c\x1b[?6c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc, NLon Ctrl-Keypad 3
    {"\x0d"s, {0x1C0D}},  // Enter, Shift-Enter, Ctrl-Enter, NLoff Shift-Keypad Enter, NLoff Ctrl-Keypad Enter, NLon Shift-Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab, Ctrl-Tab
    {"\x7f"s, {0x0E08}},  // Backspace, Shift-Backspace, NLon Ctrl-Keypad 8
    {"\x1bOP"s, {0x3B00}},  // F1
    {"\x1bOQ"s, {0x3C00}},  // F2
    {"\x1bOR"s, {0x3D00}},  // F3
    {"\x1bOS"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[23~"s, {0x8500}},  // F11
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1bOH"s, {0x4700}},  // Home, NLoff Keypad Home
    {"\x1bOA"s, {0x4800}},  // Up, NLoff Keypad Up
    {"\x1b[5~"s, {0x4900}},  // PgUp, NLoff Keypad PgUp
    {"\x1bOD"s, {0x4B00}},  // Left, NLoff Keypad Left
    {"\x1bOC"s, {0x4D00}},  // Right, NLoff Keypad Right
    {"\x1bOF"s, {0x4F00}},  // End, NLoff Keypad End
    {"\x1bOB"s, {0x5000}},  // Down, NLoff Keypad Down
    {"\x1b[6~"s, {0x5100}},  // PgDn, NLoff Keypad PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins, NLoff Keypad Ins
    {"\x1b[3~"s, {0x5300}},  // Del, NLoff Keypad Del
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x1b[1;2P"s, {0x5400}},  // Shift-F1
    {"\x1b[1;2Q"s, {0x5500}},  // Shift-F2
    {"\x1b[1;2R"s, {0x5600}},  // Shift-F3
    {"\x1b[1;2S"s, {0x5700}},  // Shift-F4
    {"\x1b[15;2~"s, {0x5800}},  // Shift-F5
    {"\x1b[17;2~"s, {0x5900}},  // Shift-F6
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[21;2~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home, NLoff Shift-Keypad Home, NLon Shift-Keypad 7
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up, NLoff Shift-Keypad Up, NLon Shift-Keypad 8
    {"\x1b[5;2~"s, {0x4900}},  // Shift-PgUp, NLoff Shift-Keypad PgUp, NLon Shift-Keypad 9
    {"\x1b[1;2D"s, {0x4B00}},  // Shift-Left, NLoff Shift-Keypad Left, NLon Shift-Keypad 4
    {"\x1b[1;2C"s, {0x4D00}},  // Shift-Right, NLoff Shift-Keypad Right, NLon Shift-Keypad 6
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End, NLoff Shift-Keypad End, NLon Shift-Keypad 1
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down, NLoff Shift-Keypad Down, NLon Shift-Keypad 2
    {"\x1b[6;2~"s, {0x5100}},  // Shift-PgDn, NLoff Shift-Keypad PgDn, NLon Shift-Keypad 3
    {"\x1b[200~\x1b[201~"s, {}},  // Shift-Ins, NLoff Shift-Keypad Ins, NLon Shift-Keypad 0; Shift-Insert pastes (nothing, here): no keys
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del, NLoff Shift-Keypad Del, NLon Shift-Keypad .
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x08"s, {0x0E7F}},  // Ctrl-Backspace
    {"\x1b[1;5P"s, {0x5E00}},  // Ctrl-F1
    {"\x1b[1;5Q"s, {0x5F00}},  // Ctrl-F2
    {"\x1b[1;5R"s, {0x6000}},  // Ctrl-F3
    {"\x1b[1;5S"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5H"s, {0x7700}},  // Ctrl-Home, NLoff Ctrl-Keypad Home
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up, NLoff Ctrl-Keypad Up
    {"\x1b[5;5~"s, {0x8400}},  // Ctrl-PgUp, NLoff Ctrl-Keypad PgUp
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left, NLoff Ctrl-Keypad Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right, NLoff Ctrl-Keypad Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End, NLoff Ctrl-Keypad End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down, NLoff Ctrl-Keypad Down
    {"\x1b[6;5~"s, {0x7600}},  // Ctrl-PgDn, NLoff Ctrl-Keypad PgDn
    {"\x1b[2;5~"s, {0x9200}},  // Ctrl-Ins, NLoff Ctrl-Keypad Ins
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del, NLoff Ctrl-Keypad Del
    {"\x1b\x0d"s, {0x1C00}},  // Alt-Enter, NLoff Alt-Keypad Enter, NLon Alt-Keypad Enter
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x7f"s, {0x0E00}},  // Alt-Backspace
    {"\x1b[1;3P"s, {0x6800}},  // Alt-F1
    {"\x1b[1;3Q"s, {0x6900}},  // Alt-F2
    {"\x1b[1;3R"s, {0x6A00}},  // Alt-F3
    {"\x1b[1;3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[23;3~"s, {0x8B00}},  // Alt-F11
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[1;3H"s, {0x9700}},  // Alt-Home, NLoff Alt-Keypad Home
    {"\x1b[1;3A"s, {0x9800}},  // Alt-Up, NLoff Alt-Keypad Up
    {"\x1b[5;3~"s, {0x9900}},  // Alt-PgUp, NLoff Alt-Keypad PgUp
    {"\x1b[1;3D"s, {0x9B00}},  // Alt-Left, NLoff Alt-Keypad Left
    {"\x1b[1;3C"s, {0x9D00}},  // Alt-Right, NLoff Alt-Keypad Right
    {"\x1b[1;3F"s, {0x9F00}},  // Alt-End, NLoff Alt-Keypad End
    {"\x1b[1;3B"s, {0xA000}},  // Alt-Down, NLoff Alt-Keypad Down
    {"\x1b[6;3~"s, {0xA100}},  // Alt-PgDn, NLoff Alt-Keypad PgDn
    {"\x1b[2;3~"s, {0xA200}},  // Alt-Ins, NLoff Alt-Keypad Ins
    {"\x1b[3;3~"s, {0xA300}},  // Alt-Del, NLoff Alt-Keypad Del
    {"/"s, {0x352F}},  // NLoff Keypad /, NLoff Shift-Keypad /, NLoff Ctrl-Keypad /, NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /, '/'
    {"\x1b/"s, {0x3500}},  // NLoff Alt-Keypad /, NLon Alt-Keypad /; what the main keyboard sends
    {"*"s, {0x092A}},  // NLoff Keypad *, NLoff Shift-Keypad *, NLoff Ctrl-Keypad *, NLon Keypad *, NLon Shift-Keypad *, NLon Ctrl-Keypad *; what the main keyboard sends
    {"\x1b*"s, {0x7F00}},  // NLoff Alt-Keypad *, NLon Alt-Keypad *; what the main keyboard sends
    {"-"s, {0x0C2D}},  // NLoff Keypad -, NLoff Shift-Keypad -, NLon Keypad -, NLon Shift-Keypad -, '-'
    {"\x1b-"s, {0x8200}},  // NLoff Alt-Keypad -, NLon Alt-Keypad -; what the main keyboard sends
    {"+"s, {0x0D2B}},  // NLoff Keypad +, NLoff Shift-Keypad +, NLon Keypad +, NLon Shift-Keypad +; what the main keyboard sends
    {"\x1b+"s, {0x8300}},  // NLoff Alt-Keypad +, NLon Alt-Keypad +; what the main keyboard sends
    {"\x0a"s, {0x1C0D}},  // NLoff Keypad Enter, NLon Keypad Enter, Ctrl-J
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Ctrl-Keypad 0; what the main keyboard sends
    {"\x1b" "0"s, {0x8100}},  // NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, '1'
    {"\x1b" "1"s, {0x7800}},  // NLon Alt-Keypad 1, Alt-1
    {"2"s, {0x0332}},  // NLon Keypad 2; what the main keyboard sends
    {"\x00"s, {0x0300}},  // NLon Ctrl-Keypad 2, Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "2"s, {0x7900}},  // NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3; what the main keyboard sends
    {"\x1b" "3"s, {0x7A00}},  // NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4; what the main keyboard sends
    {"\x1c"s, {0x2B1C}},  // NLon Ctrl-Keypad 4, Ctrl-Backslash
    {"\x1b" "4"s, {0x7B00}},  // NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5; what the main keyboard sends
    {"\x1d"s, {0x1B1D}},  // NLon Ctrl-Keypad 5, Ctrl-]
    {"\x1b" "5"s, {0x7C00}},  // NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6; what the main keyboard sends
    {"\x1e"s, {0x071E}},  // NLon Ctrl-Keypad 6; what the main keyboard sends
    {"\x1b" "6"s, {0x7D00}},  // NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7; what the main keyboard sends
    {"\x1f"s, {0x0C1F}},  // NLon Ctrl-Keypad 7; what the main keyboard sends
    {"\x1b" "7"s, {0x7E00}},  // NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8; what the main keyboard sends
    {"\x1b" "8"s, {0x7F00}},  // NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9; what the main keyboard sends
    {"\x1b" "9"s, {0x8000}},  // NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., '.'
    {"\x1b."s, {0x3400}},  // NLon Alt-Keypad ., Alt-.
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// terminology 1.13.0, TERM=xterm-256color.
const Recorded kTerminology = {"terminology", "xterm-256color", '\x7f', "\x1b[>61;337;0c\x1b[?64;1;9;15;18;21;22c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc, NLon Ctrl-Keypad 3
    {"\x0d"s, {0x1C0D}},  // Enter, Shift-Enter, Ctrl-Enter, NLoff Keypad Enter, NLoff Shift-Keypad Enter, NLoff Ctrl-Keypad Enter, NLon Keypad Enter, NLon Shift-Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab, Ctrl-Tab
    {"\x7f"s, {0x0E08}},  // Backspace, Shift-Backspace, NLon Ctrl-Keypad 8
    {"\x1bOP"s, {0x3B00}},  // F1
    {"\x1bOQ"s, {0x3C00}},  // F2
    {"\x1bOR"s, {0x3D00}},  // F3
    {"\x1bOS"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1bOH"s, {0x4700}},  // Home, NLoff Keypad Home
    {"\x1bOA"s, {0x4800}},  // Up, NLoff Keypad Up
    {"\x1b[5~"s, {0x4900}},  // PgUp, NLoff Keypad PgUp
    {"\x1bOD"s, {0x4B00}},  // Left, NLoff Keypad Left
    {"\x1bOC"s, {0x4D00}},  // Right, NLoff Keypad Right
    {"\x1bOF"s, {0x4F00}},  // End, NLoff Keypad End
    {"\x1bOB"s, {0x5000}},  // Down, NLoff Keypad Down
    {"\x1b[6~"s, {0x5100}},  // PgDn, NLoff Keypad PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins, NLoff Keypad Ins
    {"\x1b[3~"s, {0x5300}},  // Del, NLoff Keypad Del
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x1b[1;2P"s, {0x5400}},  // Shift-F1
    {"\x1b[1;2Q"s, {0x5500}},  // Shift-F2
    {"\x1b[1;2R"s, {0x5600}},  // Shift-F3
    {"\x1b[1;2S"s, {0x5700}},  // Shift-F4
    {"\x1b[15;2~"s, {0x5800}},  // Shift-F5
    {"\x1b[17;2~"s, {0x5900}},  // Shift-F6
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[21;2~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home, NLoff Shift-Keypad Home
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up
    {"\x1b[5;2~"s, {0x4900}},  // Shift-PgUp, NLoff Shift-Keypad PgUp
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End, NLoff Shift-Keypad End
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down
    {"\x1b[6;2~"s, {0x5100}},  // Shift-PgDn, NLoff Shift-Keypad PgDn
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x08"s, {0x0E7F}},  // Ctrl-Backspace
    {"\x1b[1;5P"s, {0x5E00}},  // Ctrl-F1
    {"\x1b[1;5Q"s, {0x5F00}},  // Ctrl-F2
    {"\x1b[1;5R"s, {0x6000}},  // Ctrl-F3
    {"\x1b[1;5S"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5H"s, {0x7700}},  // Ctrl-Home, NLoff Ctrl-Keypad Home
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up, NLoff Ctrl-Keypad Up
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left, NLoff Ctrl-Keypad Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right, NLoff Ctrl-Keypad Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End, NLoff Ctrl-Keypad End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down, NLoff Ctrl-Keypad Down
    {"\x1b[2;5~"s, {0x9200}},  // Ctrl-Ins, NLoff Ctrl-Keypad Ins
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del, NLoff Ctrl-Keypad Del
    {"\x89"s, {}},  // Alt-Tab; Alt as the eighth bit, no character
    {"\x1b\x7f"s, {0x0E00}},  // Alt-Backspace
    {"\x1b[O3P"s, {0x6800}},  // Alt-F1
    {"\x1b[O3Q"s, {0x6900}},  // Alt-F2
    {"\x1b[O3R"s, {0x6A00}},  // Alt-F3
    {"\x1b[O3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[23;3~"s, {0x8B00}},  // Alt-F11
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[5;3~"s, {0x9900}},  // Alt-PgUp, NLoff Alt-Keypad PgUp
    {"\x1b[1;3F"s, {0x9F00}},  // Alt-End, NLoff Alt-Keypad End
    {"\x1b[6;3~"s, {0xA100}},  // Alt-PgDn, NLoff Alt-Keypad PgDn
    {"\x1b[2;3~"s, {0xA200}},  // Alt-Ins, NLoff Alt-Keypad Ins
    {"\x1b[3;3~"s, {0xA300}},  // Alt-Del, NLoff Alt-Keypad Del
    {"\x1b[2;2~"s, {0x5200}},  // NLoff Shift-Keypad Ins
    {"\x1bO2r"s, {0x5000}},  // NLoff Shift-Keypad Down
    {"\x1b[1;3B"s, {0xA000}},  // NLoff Alt-Keypad Down
    {"\x1b[6;5~"s, {0x7600}},  // NLoff Ctrl-Keypad PgDn
    {"\x1bO2t"s, {0x4B00}},  // NLoff Shift-Keypad Left
    {"\x1b[1;3D"s, {0x9B00}},  // NLoff Alt-Keypad Left
    {"\x1bOE"s, {0x4C00}},  // NLoff Keypad Keypad 5
    {"\x1bO2u"s, {0x4C00}},  // NLoff Shift-Keypad Keypad 5
    {"\x1b[1;5E"s, {0x8F00}},  // NLoff Ctrl-Keypad Keypad 5
    {"\x1b[1;3E"s, {}},  // NLoff Alt-Keypad Keypad 5
    {"\x1bO2v"s, {0x4D00}},  // NLoff Shift-Keypad Right
    {"\x1b[1;3C"s, {0x9D00}},  // NLoff Alt-Keypad Right
    {"\x1b[1;3H"s, {0x9700}},  // NLoff Alt-Keypad Home
    {"\x1bO2x"s, {0x4800}},  // NLoff Shift-Keypad Up
    {"\x1b[1;3A"s, {0x9800}},  // NLoff Alt-Keypad Up
    {"\x1b[5;5~"s, {0x8400}},  // NLoff Ctrl-Keypad PgUp
    {"\x1bO2n"s, {0x5300}},  // NLoff Shift-Keypad Del
    {"/"s, {0x352F}},  // NLoff Keypad /, NLoff Shift-Keypad /, NLoff Ctrl-Keypad /, NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /, '/'
    {"\x1b/"s, {0x3500}},  // NLoff Alt-Keypad /, NLon Alt-Keypad /; what the main keyboard sends
    {"*"s, {0x092A}},  // NLoff Keypad *, NLoff Ctrl-Keypad *, NLon Keypad *, NLon Ctrl-Keypad *; what the main keyboard sends
    {"\x1b*"s, {0x7F00}},  // NLoff Alt-Keypad *, NLon Alt-Keypad *; what the main keyboard sends
    {"-"s, {0x0C2D}},  // NLoff Keypad -, NLoff Ctrl-Keypad -, NLon Keypad -, NLon Ctrl-Keypad -, '-'
    {"\x1b-"s, {0x8200}},  // NLoff Alt-Keypad -, NLon Alt-Keypad -; what the main keyboard sends
    {"+"s, {0x0D2B}},  // NLoff Keypad +, NLoff Ctrl-Keypad +, NLon Keypad +, NLon Ctrl-Keypad +; what the main keyboard sends
    {"\x1b+"s, {0x8300}},  // NLoff Alt-Keypad +, NLon Alt-Keypad +; what the main keyboard sends
    {"\x1b\x0d"s, {0x1C00}},  // NLoff Alt-Keypad Enter, NLon Alt-Keypad Enter; Alt-Enter's bytes
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Ctrl-Keypad 0; what the main keyboard sends
    {"\x1b" "0"s, {0x8100}},  // NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, '1'
    {"\x1b" "1"s, {0x7800}},  // NLon Alt-Keypad 1, Alt-1
    {"2"s, {0x0332}},  // NLon Keypad 2; what the main keyboard sends
    {"\x1b" "2"s, {0x7900}},  // NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3; what the main keyboard sends
    {"\x1b" "3"s, {0x7A00}},  // NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4; what the main keyboard sends
    {"\x1c"s, {0x2B1C}},  // NLon Ctrl-Keypad 4, Ctrl-Backslash
    {"\x1b" "4"s, {0x7B00}},  // NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5; what the main keyboard sends
    {"\x1d"s, {0x1B1D}},  // NLon Ctrl-Keypad 5, Ctrl-]
    {"\x1b" "5"s, {0x7C00}},  // NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6; what the main keyboard sends
    {"\x1e"s, {0x071E}},  // NLon Ctrl-Keypad 6; what the main keyboard sends
    {"\x1b" "6"s, {0x7D00}},  // NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7; what the main keyboard sends
    {"\x1f"s, {0x0C1F}},  // NLon Ctrl-Keypad 7; what the main keyboard sends
    {"\x1b" "7"s, {0x7E00}},  // NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8; what the main keyboard sends
    {"\x1b" "8"s, {0x7F00}},  // NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9; what the main keyboard sends
    {"\x1b" "9"s, {0x8000}},  // NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., '.'
    {"\x1b."s, {0x3400}},  // NLon Alt-Keypad ., Alt-.
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x00"s, {0x0300}},  // Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// zutty 0.14, TERM=xterm-256color.
const Recorded kZutty = {"zutty", "xterm-256color", '\x7f', "\x1b[>64;0;0c\x1b[?64;1;9;15;21;22c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc
    {"\x0d"s, {0x1C0D}},  // Enter
    {"\x09"s, {0x0F09}},  // Tab
    {"\x7f"s, {0x0E08}},  // Backspace, Shift-Backspace, Ctrl-Backspace
    {"\x1bOP"s, {0x3B00}},  // F1
    {"\x1bOQ"s, {0x3C00}},  // F2
    {"\x1bOR"s, {0x3D00}},  // F3
    {"\x1bOS"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[23~"s, {0x8500}},  // F11
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1bOH"s, {0x4700}},  // Home
    {"\x1bOA"s, {0x4800}},  // Up
    {"\x1b[5~"s, {0x4900}},  // PgUp
    {"\x1bOD"s, {0x4B00}},  // Left
    {"\x1bOC"s, {0x4D00}},  // Right
    {"\x1bOF"s, {0x4F00}},  // End
    {"\x1bOB"s, {0x5000}},  // Down
    {"\x1b[6~"s, {0x5100}},  // PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins
    {"\x1b[3~"s, {0x5300}},  // Del
    {"\x1b[27;2;13~"s, {0x1C0D}},  // Shift-Enter
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x1b[1;2P"s, {0x5400}},  // Shift-F1
    {"\x1b[1;2Q"s, {0x5500}},  // Shift-F2
    {"\x1b[1;2R"s, {0x5600}},  // Shift-F3
    {"\x1b[1;2S"s, {0x5700}},  // Shift-F4
    {"\x1b[15;2~"s, {0x5800}},  // Shift-F5
    {"\x1b[17;2~"s, {0x5900}},  // Shift-F6
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[21;2~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up
    {"\x1b[1;2D"s, {0x4B00}},  // Shift-Left
    {"\x1b[1;2C"s, {0x4D00}},  // Shift-Right
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x1b[27;5;13~"s, {0x1C0A}},  // Ctrl-Enter
    {"\x1b[27;5;9~"s, {0x9400}},  // Ctrl-Tab
    {"\x1b[1;5P"s, {0x5E00}},  // Ctrl-F1
    {"\x1b[1;5Q"s, {0x5F00}},  // Ctrl-F2
    {"\x1b[1;5R"s, {0x6000}},  // Ctrl-F3
    {"\x1b[1;5S"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5H"s, {0x7700}},  // Ctrl-Home
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up
    {"\x1b[5;5~"s, {0x8400}},  // Ctrl-PgUp
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down
    {"\x1b[6;5~"s, {0x7600}},  // Ctrl-PgDn
    {"\x1b[2;5~"s, {0x9200}},  // Ctrl-Ins
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del
    {"\x1b[27;3;13~"s, {0x1C00}},  // Alt-Enter
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x7f"s, {0x0E00}},  // Alt-Backspace
    {"\x1b[1;3P"s, {0x6800}},  // Alt-F1
    {"\x1b[1;3Q"s, {0x6900}},  // Alt-F2
    {"\x1b[1;3R"s, {0x6A00}},  // Alt-F3
    {"\x1b[1;3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[23;3~"s, {0x8B00}},  // Alt-F11
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[1;3H"s, {0x9700}},  // Alt-Home
    {"\x1b[1;3A"s, {0x9800}},  // Alt-Up
    {"\x1b[5;3~"s, {0x9900}},  // Alt-PgUp
    {"\x1b[1;3D"s, {0x9B00}},  // Alt-Left
    {"\x1b[1;3C"s, {0x9D00}},  // Alt-Right
    {"\x1b[1;3F"s, {0x9F00}},  // Alt-End
    {"\x1b[1;3B"s, {0xA000}},  // Alt-Down
    {"\x1b[6;3~"s, {0xA100}},  // Alt-PgDn
    {"\x1b[2;3~"s, {0xA200}},  // Alt-Ins
    {"\x1b[3;3~"s, {0xA300}},  // Alt-Del
    {"\x1bOp"s, {0x5200}},  // NLoff Keypad Ins
    {"\x1bO5p"s, {0x9200}},  // NLoff Ctrl-Keypad Ins
    {"\x1bO3p"s, {0xA200}},  // NLoff Alt-Keypad Ins
    {"\x1bOq"s, {0x4F00}},  // NLoff Keypad End
    {"\x1bO2q"s, {0x4F00}},  // NLoff Shift-Keypad End, NLon Shift-Keypad 1
    {"\x1bO5q"s, {0x7500}},  // NLoff Ctrl-Keypad End
    {"\x1bO3q"s, {0x9F00}},  // NLoff Alt-Keypad End
    {"\x1bOr"s, {0x5000}},  // NLoff Keypad Down
    {"\x1bO2r"s, {0x5000}},  // NLoff Shift-Keypad Down, NLon Shift-Keypad 2
    {"\x1bO5r"s, {0x9100}},  // NLoff Ctrl-Keypad Down
    {"\x1bO3r"s, {0xA000}},  // NLoff Alt-Keypad Down
    {"\x1bOs"s, {0x5100}},  // NLoff Keypad PgDn
    {"\x1bO2s"s, {0x5100}},  // NLoff Shift-Keypad PgDn, NLon Shift-Keypad 3
    {"\x1bO5s"s, {0x7600}},  // NLoff Ctrl-Keypad PgDn
    {"\x1bO3s"s, {0xA100}},  // NLoff Alt-Keypad PgDn
    {"\x1bOt"s, {0x4B00}},  // NLoff Keypad Left
    {"\x1bO2t"s, {0x4B00}},  // NLoff Shift-Keypad Left, NLon Shift-Keypad 4
    {"\x1bO5t"s, {0x7300}},  // NLoff Ctrl-Keypad Left
    {"\x1bO3t"s, {0x9B00}},  // NLoff Alt-Keypad Left
    {"\x1bOu"s, {0x4C00}},  // NLoff Keypad Keypad 5
    {"\x1bO2u"s, {0x4C00}},  // NLoff Shift-Keypad Keypad 5, NLon Shift-Keypad 5
    {"\x1bO5u"s, {0x8F00}},  // NLoff Ctrl-Keypad Keypad 5
    {"\x1bO3u"s, {}},  // NLoff Alt-Keypad Keypad 5
    {"\x1bOv"s, {0x4D00}},  // NLoff Keypad Right
    {"\x1bO2v"s, {0x4D00}},  // NLoff Shift-Keypad Right, NLon Shift-Keypad 6
    {"\x1bO5v"s, {0x7400}},  // NLoff Ctrl-Keypad Right
    {"\x1bO3v"s, {0x9D00}},  // NLoff Alt-Keypad Right
    {"\x1bOw"s, {0x4700}},  // NLoff Keypad Home
    {"\x1bO2w"s, {0x4700}},  // NLoff Shift-Keypad Home, NLon Shift-Keypad 7
    {"\x1bO5w"s, {0x7700}},  // NLoff Ctrl-Keypad Home
    {"\x1bO3w"s, {0x9700}},  // NLoff Alt-Keypad Home
    {"\x1bOx"s, {0x4800}},  // NLoff Keypad Up
    {"\x1bO2x"s, {0x4800}},  // NLoff Shift-Keypad Up, NLon Shift-Keypad 8
    {"\x1bO5x"s, {0x8D00}},  // NLoff Ctrl-Keypad Up
    {"\x1bO3x"s, {0x9800}},  // NLoff Alt-Keypad Up
    {"\x1bOy"s, {0x4900}},  // NLoff Keypad PgUp
    {"\x1bO2y"s, {0x4900}},  // NLoff Shift-Keypad PgUp, NLon Shift-Keypad 9
    {"\x1bO5y"s, {0x8400}},  // NLoff Ctrl-Keypad PgUp
    {"\x1bO3y"s, {0x9900}},  // NLoff Alt-Keypad PgUp
    {"\x1bOn"s, {0x5300}},  // NLoff Keypad Del
    {"\x1bO2n"s, {0x5300}},  // NLoff Shift-Keypad Del, NLon Shift-Keypad .
    {"\x1bO5n"s, {0x9300}},  // NLoff Ctrl-Keypad Del
    {"\x1bO3n"s, {0xA300}},  // NLoff Alt-Keypad Del
    {"\x1bOo"s, {0x352F}},  // NLoff Keypad /, NLon Keypad /
    {"\x1bO2o"s, {0x352F}},  // NLoff Shift-Keypad /, NLon Shift-Keypad /
    {"\x1bO5o"s, {0x9500}},  // NLoff Ctrl-Keypad /, NLon Ctrl-Keypad /
    {"\x1bO3o"s, {0xA400}},  // NLoff Alt-Keypad /, NLon Alt-Keypad /
    {"\x1bOj"s, {0x372A}},  // NLoff Keypad *, NLon Keypad *
    {"\x1bO2j"s, {0x372A}},  // NLoff Shift-Keypad *, NLon Shift-Keypad *
    {"\x1bO5j"s, {0x9600}},  // NLoff Ctrl-Keypad *, NLon Ctrl-Keypad *
    {"\x1bO3j"s, {0x3700}},  // NLoff Alt-Keypad *, NLon Alt-Keypad *
    {"\x1bOm"s, {0x4A2D}},  // NLoff Keypad -, NLon Keypad -
    {"\x1bO2m"s, {0x4A2D}},  // NLoff Shift-Keypad -, NLon Shift-Keypad -
    {"\x1bO5m"s, {0x8E00}},  // NLoff Ctrl-Keypad -, NLon Ctrl-Keypad -
    {"\x1bO3m"s, {0x4A00}},  // NLoff Alt-Keypad -, NLon Alt-Keypad -
    {"\x1bOk"s, {0x4E2B}},  // NLoff Keypad +, NLon Keypad +
    {"\x1bO2k"s, {0x4E2B}},  // NLoff Shift-Keypad +, NLon Shift-Keypad +
    {"\x1bO5k"s, {0x9000}},  // NLoff Ctrl-Keypad +, NLon Ctrl-Keypad +
    {"\x1bO3k"s, {0x4E00}},  // NLoff Alt-Keypad +, NLon Alt-Keypad +
    {"\x1bOM"s, {0x1C0D}},  // NLoff Keypad Enter, NLon Keypad Enter
    {"\x1bO2M"s, {0x1C0D}},  // NLoff Shift-Keypad Enter, NLon Shift-Keypad Enter
    {"\x1bO5M"s, {0x1C0A}},  // NLoff Ctrl-Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x1bO3M"s, {0xA600}},  // NLoff Alt-Keypad Enter, NLon Alt-Keypad Enter
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Ctrl-Keypad 0, NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, NLon Alt-Keypad 1, '1'
    {"2"s, {0x0332}},  // NLon Keypad 2, NLon Ctrl-Keypad 2, NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3, NLon Ctrl-Keypad 3, NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4, NLon Ctrl-Keypad 4, NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5, NLon Ctrl-Keypad 5, NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6, NLon Ctrl-Keypad 6, NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7, NLon Ctrl-Keypad 7, NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8, NLon Ctrl-Keypad 8, NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9, NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., NLon Alt-Keypad ., '.'
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {"/"s, {0x352F}},  // '/'
    {" "s, {0x3920}},  // Space
    {"-"s, {0x0C2D}},  // '-'
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1c"s, {0x2B1C}},  // Ctrl-Backslash
    {"\x1d"s, {0x1B1D}},  // Ctrl-]
    {"\x00"s, {0x0300}},  // Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\x1b" "1"s, {0x7800}},  // Alt-1
    {"\x1b."s, {0x3400}},  // Alt-.
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// qterminal 1.2.0, TERM=xterm-256color.
const Recorded kQterminal = {"qterminal", "xterm-256color", '\x08', "\x1b[>0;115;0c\x1b[?1;2c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc, NLon Ctrl-Keypad 3
    {"\x0d"s, {0x1C0D}},  // Enter, Ctrl-Enter, NLoff Keypad Enter, NLoff Shift-Keypad Enter, NLoff Ctrl-Keypad Enter, NLon Keypad Enter, NLon Shift-Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab, Ctrl-Tab
    {"\x08"s, {0x0E08}},  // Backspace, Shift-Backspace
    {"\x1bOP"s, {0x3B00}},  // F1
    {"\x1bOQ"s, {0x3C00}},  // F2
    {"\x1bOR"s, {0x3D00}},  // F3
    {"\x1bOS"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1bOH"s, {0x4700}},  // Home, NLoff Keypad Home
    {"\x1bOA"s, {0x4800}},  // Up, NLoff Keypad Up, NLoff Ctrl-Keypad Up, NLoff Alt-Keypad Up
    {"\x1b[5~"s, {0x4900}},  // PgUp, Shift-PgUp, NLoff Keypad PgUp, NLoff Shift-Keypad PgUp, NLon Shift-Keypad 9
    {"\x1bOD"s, {0x4B00}},  // Left, NLoff Keypad Left, NLoff Ctrl-Keypad Left, NLoff Alt-Keypad Left
    {"\x1bOC"s, {0x4D00}},  // Right, NLoff Keypad Right, NLoff Ctrl-Keypad Right, NLoff Alt-Keypad Right
    {"\x1bOF"s, {0x4F00}},  // End, NLoff Keypad End
    {"\x1bOB"s, {0x5000}},  // Down, NLoff Keypad Down, NLoff Ctrl-Keypad Down, NLoff Alt-Keypad Down
    {"\x1b[6~"s, {0x5100}},  // PgDn, Shift-PgDn, NLoff Keypad PgDn, NLoff Shift-Keypad PgDn, NLon Shift-Keypad 3
    {"\x1b[2~"s, {0x5200}},  // Ins, NLoff Keypad Ins
    {"\x1b[3~"s, {0x5300}},  // Del, NLoff Keypad Del
    {"\x1bOM"s, {0x1C0D}},  // Shift-Enter
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x1bO2P"s, {0x5400}},  // Shift-F1
    {"\x1bO2Q"s, {0x5500}},  // Shift-F2
    {"\x1bO2R"s, {0x5600}},  // Shift-F3
    {"\x1bO2S"s, {0x5700}},  // Shift-F4
    {"\x1b[15;2~"s, {0x5800}},  // Shift-F5
    {"\x1b[17;2~"s, {0x5900}},  // Shift-F6
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[21;2~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home, NLoff Shift-Keypad Home, NLon Shift-Keypad 7
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up, NLoff Shift-Keypad Up, NLon Shift-Keypad 8
    {"\x1b[1;2D"s, {0x4B00}},  // Shift-Left, NLoff Shift-Keypad Left, NLon Shift-Keypad 4
    {"\x1b[1;2C"s, {0x4D00}},  // Shift-Right, NLoff Shift-Keypad Right, NLon Shift-Keypad 6
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End, NLoff Shift-Keypad End, NLon Shift-Keypad 1
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down, NLoff Shift-Keypad Down, NLon Shift-Keypad 2
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del, NLoff Shift-Keypad Del, NLon Shift-Keypad .
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x7f"s, {0x0E7F}},  // Ctrl-Backspace, NLon Ctrl-Keypad 8
    {"\x1bO5P"s, {0x5E00}},  // Ctrl-F1
    {"\x1bO5Q"s, {0x5F00}},  // Ctrl-F2
    {"\x1bO5R"s, {0x6000}},  // Ctrl-F3
    {"\x1bO5S"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5H"s, {0x7700}},  // Ctrl-Home, NLoff Ctrl-Keypad Home
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up
    {"\x1b[5;5~"s, {0x8400}},  // Ctrl-PgUp, NLoff Ctrl-Keypad PgUp
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End, NLoff Ctrl-Keypad End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down
    {"\x1b[6;5~"s, {0x7600}},  // Ctrl-PgDn, NLoff Ctrl-Keypad PgDn
    {"\x1b[2;5~"s, {0x9200}},  // Ctrl-Ins, NLoff Ctrl-Keypad Ins
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del, NLoff Ctrl-Keypad Del
    {"\x1b\x0d"s, {0x1C00}},  // Alt-Enter, NLoff Alt-Keypad Enter, NLon Alt-Keypad Enter
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x08"s, {0x0E00}},  // Alt-Backspace
    {"\x1bO3P"s, {0x6800}},  // Alt-F1
    {"\x1bO3Q"s, {0x6900}},  // Alt-F2
    {"\x1bO3R"s, {0x6A00}},  // Alt-F3
    {"\x1bO3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[23;3~"s, {0x8B00}},  // Alt-F11
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[1;3H"s, {0x9700}},  // Alt-Home, NLoff Alt-Keypad Home
    {"\x1b[1;3A"s, {0x9800}},  // Alt-Up
    {"\x1b[5;3~"s, {0x9900}},  // Alt-PgUp, NLoff Alt-Keypad PgUp
    {"\x1b[1;3D"s, {0x9B00}},  // Alt-Left
    {"\x1b[1;3C"s, {0x9D00}},  // Alt-Right
    {"\x1b[1;3F"s, {0x9F00}},  // Alt-End, NLoff Alt-Keypad End
    {"\x1b[1;3B"s, {0xA000}},  // Alt-Down
    {"\x1b[6;3~"s, {0xA100}},  // Alt-PgDn, NLoff Alt-Keypad PgDn
    {"\x1b[2;3~"s, {0xA200}},  // Alt-Ins, NLoff Alt-Keypad Ins
    {"\x1b[3;3~"s, {0xA300}},  // Alt-Del, NLoff Alt-Keypad Del
    {"\x1b[OE"s, {0x4C00}},  // NLoff Keypad Keypad 5
    {"\x1b[1;2E"s, {0x4C00}},  // NLoff Shift-Keypad Keypad 5, NLon Shift-Keypad 5
    {"\x1b[1;5E"s, {0x8F00}},  // NLoff Ctrl-Keypad Keypad 5
    {"\x1b[1;3E"s, {}},  // NLoff Alt-Keypad Keypad 5
    {"/"s, {0x352F}},  // NLoff Keypad /, NLoff Shift-Keypad /, NLoff Ctrl-Keypad /, NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /, '/'
    {"\x1b/"s, {0x3500}},  // NLoff Alt-Keypad /, NLon Alt-Keypad /; what the main keyboard sends
    {"*"s, {0x092A}},  // NLoff Keypad *, NLoff Shift-Keypad *, NLoff Ctrl-Keypad *, NLon Keypad *, NLon Shift-Keypad *, NLon Ctrl-Keypad *; what the main keyboard sends
    {"\x1b*"s, {0x7F00}},  // NLoff Alt-Keypad *, NLon Alt-Keypad *; what the main keyboard sends
    {"-"s, {0x0C2D}},  // NLoff Keypad -, NLoff Shift-Keypad -, NLon Keypad -, NLon Shift-Keypad -, '-'
    {"\x1b-"s, {0x8200}},  // NLoff Alt-Keypad -, NLon Alt-Keypad -; what the main keyboard sends
    {"+"s, {0x0D2B}},  // NLoff Keypad +, NLoff Shift-Keypad +, NLon Keypad +, NLon Shift-Keypad +; what the main keyboard sends
    {"\x1b+"s, {0x8300}},  // NLoff Alt-Keypad +, NLon Alt-Keypad +; what the main keyboard sends
    {"0"s, {0x0B30}},  // NLon Keypad 0; what the main keyboard sends
    {"\x1b[2;2~"s, {0x5200}},  // NLon Shift-Keypad 0
    {"\x1b" "0"s, {0x8100}},  // NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, '1'
    {"\x1b" "1"s, {0x7800}},  // NLon Alt-Keypad 1, Alt-1
    {"2"s, {0x0332}},  // NLon Keypad 2; what the main keyboard sends
    {"\x00"s, {0x0300}},  // NLon Ctrl-Keypad 2, Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "2"s, {0x7900}},  // NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3; what the main keyboard sends
    {"\x1b" "3"s, {0x7A00}},  // NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4; what the main keyboard sends
    {"\x1c"s, {0x2B1C}},  // NLon Ctrl-Keypad 4, Ctrl-Backslash
    {"\x1b" "4"s, {0x7B00}},  // NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5; what the main keyboard sends
    {"\x1d"s, {0x1B1D}},  // NLon Ctrl-Keypad 5, Ctrl-]
    {"\x1b" "5"s, {0x7C00}},  // NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6; what the main keyboard sends
    {"\x1e"s, {0x071E}},  // NLon Ctrl-Keypad 6; what the main keyboard sends
    {"\x1b" "6"s, {0x7D00}},  // NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7; what the main keyboard sends
    {"\x1f"s, {0x0C1F}},  // NLon Ctrl-Keypad 7; what the main keyboard sends
    {"\x1b" "7"s, {0x7E00}},  // NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8; what the main keyboard sends
    {"\x1b" "8"s, {0x7F00}},  // NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9; what the main keyboard sends
    {"\x1b" "9"s, {0x8000}},  // NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., '.'
    {"\x1b."s, {0x3400}},  // NLon Alt-Keypad ., Alt-.
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// Eterm 0.9.6, TERM=Eterm.
const Recorded kEterm = {"Eterm", "Eterm", '\x7f', "", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc
    {"\x0d"s, {0x1C0D}},  // Enter, Shift-Enter, Ctrl-Enter, NLoff Keypad Enter, NLoff Ctrl-Keypad Enter, NLon Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab, Ctrl-Tab
    {"\x7f"s, {0x0E08}},  // Backspace
    {"\x1b[11~"s, {0x3B00}},  // F1
    {"\x1b[12~"s, {0x3C00}},  // F2
    {"\x1b[13~"s, {0x3D00}},  // F3
    {"\x1b[14~"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[23~"s, {0x8500}},  // F11, Shift-F1
    {"\x1b[24~"s, {0x8600}},  // F12, Shift-F2
    {"\x1b[7~"s, {0x4700}},  // Home, NLoff Keypad Home
    {"\x1b[A"s, {0x4800}},  // Up, NLoff Keypad Up
    {"\x1b[5~"s, {0x4900}},  // PgUp, NLoff Keypad PgUp
    {"\x1b[D"s, {0x4B00}},  // Left, NLoff Keypad Left
    {"\x1b[C"s, {0x4D00}},  // Right, NLoff Keypad Right
    {"\x1b[8~"s, {0x4F00}},  // End, NLoff Keypad End
    {"\x1b[B"s, {0x5000}},  // Down, NLoff Keypad Down
    {"\x1b[6~"s, {0x5100}},  // PgDn, NLoff Keypad PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins, NLoff Keypad Ins
    {"\x1b[3~"s, {0x5300}},  // Del, NLoff Keypad Del
    {"\x08"s, {0x0E7F}},  // Shift-Backspace, Ctrl-Backspace
    {"\x1b[25~"s, {0x5600}},  // Shift-F3
    {"\x1b[26~"s, {0x5700}},  // Shift-F4
    {"\x1b[28~"s, {0x5800}},  // Shift-F5
    {"\x1b[29~"s, {0x5900}},  // Shift-F6
    {"\x1b[31~"s, {0x5A00}},  // Shift-F7
    {"\x1b[32~"s, {0x5B00}},  // Shift-F8
    {"\x1b[33~"s, {0x5C00}},  // Shift-F9
    {"\x1b[34~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23$"s, {0x8700}},  // Shift-F11
    {"\x1b[24$"s, {0x8800}},  // Shift-F12
    {"\x1b[7$"s, {0x4700}},  // Shift-Home
    {"\x1b[a"s, {0x4800}},  // Shift-Up
    {"\x1b[d"s, {0x4B00}},  // Shift-Left
    {"\x1b[c"s, {0x4D00}},  // Shift-Right
    {"\x1b[8$"s, {0x4F00}},  // Shift-End
    {"\x1b[b"s, {0x5000}},  // Shift-Down
    {"\x1b[3$"s, {0x5300}},  // Shift-Del
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x1b[11^"s, {0x5E00}},  // Ctrl-F1
    {"\x1b[12^"s, {0x5F00}},  // Ctrl-F2
    {"\x1b[13^"s, {0x6000}},  // Ctrl-F3
    {"\x1b[14^"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15^"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17^"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18^"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19^"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20^"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21^"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23^"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24^"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[7^"s, {0x7700}},  // Ctrl-Home, NLoff Ctrl-Keypad Home
    {"\x1bOa"s, {0x8D00}},  // Ctrl-Up, NLoff Ctrl-Keypad Up
    {"\x1b[5^"s, {0x8400}},  // Ctrl-PgUp, NLoff Ctrl-Keypad PgUp
    {"\x1bOd"s, {0x7300}},  // Ctrl-Left, NLoff Ctrl-Keypad Left
    {"\x1bOc"s, {0x7400}},  // Ctrl-Right, NLoff Ctrl-Keypad Right
    {"\x1b[8^"s, {0x7500}},  // Ctrl-End, NLoff Ctrl-Keypad End
    {"\x1bOb"s, {0x9100}},  // Ctrl-Down, NLoff Ctrl-Keypad Down
    {"\x1b[6^"s, {0x7600}},  // Ctrl-PgDn, NLoff Ctrl-Keypad PgDn
    {"\x1b[2^"s, {0x9200}},  // Ctrl-Ins, NLoff Ctrl-Keypad Ins
    {"\x1b[3^"s, {0x9300}},  // Ctrl-Del, NLoff Ctrl-Keypad Del
    {"\x1b\x0d"s, {0x1C00}},  // Alt-Enter, NLoff Alt-Keypad Enter, NLon Alt-Keypad Enter
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x7f"s, {0x0E00}},  // Alt-Backspace
    {"\x1b\x1b[11~"s, {0x6800}},  // Alt-F1
    {"\x1b\x1b[12~"s, {0x6900}},  // Alt-F2
    {"\x1b\x1b[13~"s, {0x6A00}},  // Alt-F3
    {"\x1b\x1b[14~"s, {0x6B00}},  // Alt-F4
    {"\x1b\x1b[15~"s, {0x6C00}},  // Alt-F5
    {"\x1b\x1b[17~"s, {0x6D00}},  // Alt-F6
    {"\x1b\x1b[18~"s, {0x6E00}},  // Alt-F7
    {"\x1b\x1b[19~"s, {0x6F00}},  // Alt-F8
    {"\x1b\x1b[20~"s, {0x7000}},  // Alt-F9
    {"\x1b\x1b[21~"s, {0x7100}},  // Alt-F10
    {"\x1b\x1b[23~"s, {0x8B00}},  // Alt-F11
    {"\x1b\x1b[24~"s, {0x8C00}},  // Alt-F12
    {"\x1b\x1b[7~"s, {0x9700}},  // Alt-Home, NLoff Alt-Keypad Home
    {"\x1b\x1b[A"s, {0x9800}},  // Alt-Up, NLoff Alt-Keypad Up
    {"\x1b\x1b[5~"s, {0x9900}},  // Alt-PgUp, NLoff Alt-Keypad PgUp
    {"\x1b\x1b[D"s, {0x9B00}},  // Alt-Left, NLoff Alt-Keypad Left
    {"\x1b\x1b[C"s, {0x9D00}},  // Alt-Right, NLoff Alt-Keypad Right
    {"\x1b\x1b[8~"s, {0x9F00}},  // Alt-End, NLoff Alt-Keypad End
    {"\x1b\x1b[B"s, {0xA000}},  // Alt-Down, NLoff Alt-Keypad Down
    {"\x1b\x1b[6~"s, {0xA100}},  // Alt-PgDn, NLoff Alt-Keypad PgDn
    {"\x1b\x1b[2~"s, {0xA200}},  // Alt-Ins, NLoff Alt-Keypad Ins
    {"\x1b\x1b[3~"s, {0xA300}},  // Alt-Del, NLoff Alt-Keypad Del
    {"\x1bOp"s, {0x5200}},  // NLoff Shift-Keypad Ins, NLon Shift-Keypad 0
    {"\x1bOq"s, {0x4F00}},  // NLoff Shift-Keypad End, NLon Shift-Keypad 1
    {"\x1bOr"s, {0x5000}},  // NLoff Shift-Keypad Down, NLon Shift-Keypad 2
    {"\x1bOs"s, {0x5100}},  // NLoff Shift-Keypad PgDn, NLon Shift-Keypad 3
    {"\x1bOt"s, {0x4B00}},  // NLoff Shift-Keypad Left, NLon Shift-Keypad 4
    {"\x1bOu"s, {0x4C00}},  // NLoff Keypad Keypad 5, NLoff Shift-Keypad Keypad 5, NLoff Ctrl-Keypad Keypad 5, NLon Shift-Keypad 5
    {"\x1b\x1bOu"s, {}},  // NLoff Alt-Keypad Keypad 5
    {"\x1bOv"s, {0x4D00}},  // NLoff Shift-Keypad Right, NLon Shift-Keypad 6
    {"\x1bOw"s, {0x4700}},  // NLoff Shift-Keypad Home, NLon Shift-Keypad 7
    {"\x1bOx"s, {0x4800}},  // NLoff Shift-Keypad Up, NLon Shift-Keypad 8
    {"\x1bOy"s, {0x4900}},  // NLoff Shift-Keypad PgUp, NLon Shift-Keypad 9
    {"\x1bOn"s, {0x5300}},  // NLoff Shift-Keypad Del, NLon Shift-Keypad .
    {"/"s, {0x352F}},  // NLoff Keypad /, NLoff Ctrl-Keypad /, NLon Keypad /, NLon Ctrl-Keypad /, '/'
    {"\x1bOo"s, {0x352F}},  // NLoff Shift-Keypad /, NLon Shift-Keypad /
    {"\x1b/"s, {0x3500}},  // NLoff Alt-Keypad /, NLon Alt-Keypad /; what the main keyboard sends
    {"*"s, {0x092A}},  // NLoff Keypad *, NLoff Ctrl-Keypad *, NLon Keypad *, NLon Ctrl-Keypad *; what the main keyboard sends
    {"\x1bOj"s, {0x372A}},  // NLoff Shift-Keypad *, NLon Shift-Keypad *
    {"\x1b*"s, {0x7F00}},  // NLoff Alt-Keypad *, NLon Alt-Keypad *; what the main keyboard sends
    {"-"s, {0x0C2D}},  // NLoff Keypad -, NLoff Ctrl-Keypad -, NLon Keypad -, NLon Ctrl-Keypad -, '-'
    {"\x1b-"s, {0x8200}},  // NLoff Alt-Keypad -, NLon Alt-Keypad -; what the main keyboard sends
    {"+"s, {0x0D2B}},  // NLoff Keypad +, NLoff Ctrl-Keypad +, NLon Keypad +, NLon Ctrl-Keypad +; what the main keyboard sends
    {"\x1b+"s, {0x8300}},  // NLoff Alt-Keypad +, NLon Alt-Keypad +; what the main keyboard sends
    {"\x1bOM"s, {0x1C0D}},  // NLoff Shift-Keypad Enter, NLon Shift-Keypad Enter
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Ctrl-Keypad 0; what the main keyboard sends
    {"\x1b" "0"s, {0x8100}},  // NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, '1'
    {"\x1b" "1"s, {0x7800}},  // NLon Alt-Keypad 1, Alt-1
    {"2"s, {0x0332}},  // NLon Keypad 2, NLon Ctrl-Keypad 2; what the main keyboard sends
    {"\x1b" "2"s, {0x7900}},  // NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3, NLon Ctrl-Keypad 3; what the main keyboard sends
    {"\x1b" "3"s, {0x7A00}},  // NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4, NLon Ctrl-Keypad 4; what the main keyboard sends
    {"\x1b" "4"s, {0x7B00}},  // NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5, NLon Ctrl-Keypad 5; what the main keyboard sends
    {"\x1b" "5"s, {0x7C00}},  // NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6, NLon Ctrl-Keypad 6; what the main keyboard sends
    {"\x1b" "6"s, {0x7D00}},  // NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7, NLon Ctrl-Keypad 7; what the main keyboard sends
    {"\x1b" "7"s, {0x7E00}},  // NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8, NLon Ctrl-Keypad 8; what the main keyboard sends
    {"\x1b" "8"s, {0x7F00}},  // NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9; what the main keyboard sends
    {"\x1b" "9"s, {0x8000}},  // NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., '.'
    {"\x1b."s, {0x3400}},  // NLon Alt-Keypad ., Alt-.
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1c"s, {0x2B1C}},  // Ctrl-Backslash
    {"\x1d"s, {0x1B1D}},  // Ctrl-]
    {"\x00"s, {0x0300}},  // Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// cool-retro-term 1.2.0, TERM=xterm.
const Recorded kCoolRetroTerm = {"cool-retro-term", "xterm", '\x08', "\x1b[>0;115;0c\x1b[?1;2c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc, NLon Ctrl-Keypad 3
    {"\x0d"s, {0x1C0D}},  // Enter, Ctrl-Enter, NLoff Keypad Enter, NLoff Shift-Keypad Enter, NLoff Ctrl-Keypad Enter, NLon Keypad Enter, NLon Shift-Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab, Ctrl-Tab
    {"\x08"s, {0x0E08}},  // Backspace, Shift-Backspace
    {"\x1bOP"s, {0x3B00}},  // F1
    {"\x1bOQ"s, {0x3C00}},  // F2
    {"\x1bOR"s, {0x3D00}},  // F3
    {"\x1bOS"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[23~"s, {0x8500}},  // F11
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1bOH"s, {0x4700}},  // Home, NLoff Keypad Home
    {"\x1bOA"s, {0x4800}},  // Up, NLoff Keypad Up, NLoff Ctrl-Keypad Up, NLoff Alt-Keypad Up
    {"\x1b[5~"s, {0x4900}},  // PgUp, Shift-PgUp, NLoff Keypad PgUp, NLoff Shift-Keypad PgUp, NLon Shift-Keypad 9
    {"\x1bOD"s, {0x4B00}},  // Left, NLoff Keypad Left, NLoff Ctrl-Keypad Left, NLoff Alt-Keypad Left
    {"\x1bOC"s, {0x4D00}},  // Right, NLoff Keypad Right, NLoff Ctrl-Keypad Right, NLoff Alt-Keypad Right
    {"\x1bOF"s, {0x4F00}},  // End, NLoff Keypad End
    {"\x1bOB"s, {0x5000}},  // Down, NLoff Keypad Down, NLoff Ctrl-Keypad Down, NLoff Alt-Keypad Down
    {"\x1b[6~"s, {0x5100}},  // PgDn, Shift-PgDn, NLoff Keypad PgDn, NLoff Shift-Keypad PgDn, NLon Shift-Keypad 3
    {"\x1b[2~"s, {0x5200}},  // Ins, NLoff Keypad Ins
    {"\x1b[3~"s, {0x5300}},  // Del, NLoff Keypad Del
    {"\x1bOM"s, {0x1C0D}},  // Shift-Enter
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x1bO2P"s, {0x5400}},  // Shift-F1
    {"\x1bO2Q"s, {0x5500}},  // Shift-F2
    {"\x1bO2R"s, {0x5600}},  // Shift-F3
    {"\x1bO2S"s, {0x5700}},  // Shift-F4
    {"\x1b[15;2~"s, {0x5800}},  // Shift-F5
    {"\x1b[17;2~"s, {0x5900}},  // Shift-F6
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[21;2~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home, NLoff Shift-Keypad Home, NLon Shift-Keypad 7
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up, NLoff Shift-Keypad Up, NLon Shift-Keypad 8
    {"\x1b[1;2D"s, {0x4B00}},  // Shift-Left, NLoff Shift-Keypad Left, NLon Shift-Keypad 4
    {"\x1b[1;2C"s, {0x4D00}},  // Shift-Right, NLoff Shift-Keypad Right, NLon Shift-Keypad 6
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End, NLoff Shift-Keypad End, NLon Shift-Keypad 1
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down, NLoff Shift-Keypad Down, NLon Shift-Keypad 2
    {"\x1b[2;2~"s, {0x5200}},  // Shift-Ins, NLoff Shift-Keypad Ins, NLon Shift-Keypad 0
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del, NLoff Shift-Keypad Del, NLon Shift-Keypad .
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x7f"s, {0x0E7F}},  // Ctrl-Backspace, NLon Ctrl-Keypad 8
    {"\x1bO5P"s, {0x5E00}},  // Ctrl-F1
    {"\x1bO5Q"s, {0x5F00}},  // Ctrl-F2
    {"\x1bO5R"s, {0x6000}},  // Ctrl-F3
    {"\x1bO5S"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5H"s, {0x7700}},  // Ctrl-Home, NLoff Ctrl-Keypad Home
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up
    {"\x1b[5;5~"s, {0x8400}},  // Ctrl-PgUp, NLoff Ctrl-Keypad PgUp
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End, NLoff Ctrl-Keypad End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down
    {"\x1b[6;5~"s, {0x7600}},  // Ctrl-PgDn, NLoff Ctrl-Keypad PgDn
    {"\x1b[2;5~"s, {0x9200}},  // Ctrl-Ins, NLoff Ctrl-Keypad Ins
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del, NLoff Ctrl-Keypad Del
    {"\x1b\x0d"s, {0x1C00}},  // Alt-Enter, NLoff Alt-Keypad Enter, NLon Alt-Keypad Enter
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x08"s, {0x0E00}},  // Alt-Backspace
    {"\x1bO3P"s, {0x6800}},  // Alt-F1
    {"\x1bO3Q"s, {0x6900}},  // Alt-F2
    {"\x1bO3R"s, {0x6A00}},  // Alt-F3
    {"\x1bO3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[1;3H"s, {0x9700}},  // Alt-Home, NLoff Alt-Keypad Home
    {"\x1b[1;3A"s, {0x9800}},  // Alt-Up
    {"\x1b[5;3~"s, {0x9900}},  // Alt-PgUp, NLoff Alt-Keypad PgUp
    {"\x1b[1;3D"s, {0x9B00}},  // Alt-Left
    {"\x1b[1;3C"s, {0x9D00}},  // Alt-Right
    {"\x1b[1;3F"s, {0x9F00}},  // Alt-End, NLoff Alt-Keypad End
    {"\x1b[1;3B"s, {0xA000}},  // Alt-Down
    {"\x1b[6;3~"s, {0xA100}},  // Alt-PgDn, NLoff Alt-Keypad PgDn
    {"\x1b[2;3~"s, {0xA200}},  // Alt-Ins, NLoff Alt-Keypad Ins
    {"\x1b[3;3~"s, {0xA300}},  // Alt-Del, NLoff Alt-Keypad Del
    {"\x1b[OE"s, {0x4C00}},  // NLoff Keypad Keypad 5
    {"\x1b[1;2E"s, {0x4C00}},  // NLoff Shift-Keypad Keypad 5, NLon Shift-Keypad 5
    {"\x1b[1;5E"s, {0x8F00}},  // NLoff Ctrl-Keypad Keypad 5
    {"\x1b[1;3E"s, {}},  // NLoff Alt-Keypad Keypad 5
    {"/"s, {0x352F}},  // NLoff Keypad /, NLoff Shift-Keypad /, NLoff Ctrl-Keypad /, NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /, '/'
    {"\x1b/"s, {0x3500}},  // NLoff Alt-Keypad /, NLon Alt-Keypad /; what the main keyboard sends
    {"*"s, {0x092A}},  // NLoff Keypad *, NLoff Shift-Keypad *, NLoff Ctrl-Keypad *, NLon Keypad *, NLon Shift-Keypad *, NLon Ctrl-Keypad *; what the main keyboard sends
    {"\x1b*"s, {0x7F00}},  // NLoff Alt-Keypad *, NLon Alt-Keypad *; what the main keyboard sends
    {"-"s, {0x0C2D}},  // NLoff Keypad -, NLoff Shift-Keypad -, NLon Keypad -, NLon Shift-Keypad -, '-'
    {"\x1b-"s, {0x8200}},  // NLoff Alt-Keypad -, NLon Alt-Keypad -; what the main keyboard sends
    {"+"s, {0x0D2B}},  // NLoff Keypad +, NLoff Shift-Keypad +, NLon Keypad +, NLon Shift-Keypad +; what the main keyboard sends
    {"\x1b+"s, {0x8300}},  // NLoff Alt-Keypad +, NLon Alt-Keypad +; what the main keyboard sends
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Ctrl-Keypad 0; what the main keyboard sends
    {"\x1b" "0"s, {0x8100}},  // NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, '1'
    {"\x1b" "1"s, {0x7800}},  // NLon Alt-Keypad 1, Alt-1
    {"2"s, {0x0332}},  // NLon Keypad 2; what the main keyboard sends
    {"\x00"s, {0x0300}},  // NLon Ctrl-Keypad 2, Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "2"s, {0x7900}},  // NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3; what the main keyboard sends
    {"\x1b" "3"s, {0x7A00}},  // NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4; what the main keyboard sends
    {"\x1c"s, {0x2B1C}},  // NLon Ctrl-Keypad 4, Ctrl-Backslash
    {"\x1b" "4"s, {0x7B00}},  // NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5; what the main keyboard sends
    {"\x1d"s, {0x1B1D}},  // NLon Ctrl-Keypad 5, Ctrl-]
    {"\x1b" "5"s, {0x7C00}},  // NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6; what the main keyboard sends
    {"\x1e"s, {0x071E}},  // NLon Ctrl-Keypad 6; what the main keyboard sends
    {"\x1b" "6"s, {0x7D00}},  // NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7; what the main keyboard sends
    {"\x1f"s, {0x0C1F}},  // NLon Ctrl-Keypad 7; what the main keyboard sends
    {"\x1b" "7"s, {0x7E00}},  // NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8; what the main keyboard sends
    {"\x1b" "8"s, {0x7F00}},  // NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9; what the main keyboard sends
    {"\x1b" "9"s, {0x8000}},  // NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., '.'
    {"\x1b."s, {0x3400}},  // NLon Alt-Keypad ., Alt-.
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// xterm 379, TERM=xterm.
const Recorded kXterm = {"xterm", "xterm", '\x7f', "\x1b[>41;379;0c\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc
    {"\x0d"s, {0x1C0D}},  // Enter, NLon Keypad Enter, NLon Shift-Keypad Enter, NLon Ctrl-Keypad Enter, NLon Alt-Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab
    {"\x7f"s, {0x0E08}},  // Backspace, Shift-Backspace
    {"\x1bOP"s, {0x3B00}},  // F1
    {"\x1bOQ"s, {0x3C00}},  // F2
    {"\x1bOR"s, {0x3D00}},  // F3
    {"\x1bOS"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[23~"s, {0x8500}},  // F11
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1bOH"s, {0x4700}},  // Home, NLoff Keypad Home
    {"\x1bOA"s, {0x4800}},  // Up, NLoff Keypad Up
    {"\x1b[5~"s, {0x4900}},  // PgUp, NLoff Keypad PgUp
    {"\x1bOD"s, {0x4B00}},  // Left, NLoff Keypad Left
    {"\x1bOC"s, {0x4D00}},  // Right, NLoff Keypad Right
    {"\x1bOF"s, {0x4F00}},  // End, NLoff Keypad End
    {"\x1bOB"s, {0x5000}},  // Down, NLoff Keypad Down
    {"\x1b[6~"s, {0x5100}},  // PgDn, NLoff Keypad PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins, NLoff Keypad Ins
    {"\x1b[3~"s, {0x5300}},  // Del, NLoff Keypad Del
    {"\x1b[27;2;13~"s, {0x1C0D}},  // Shift-Enter
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x1b[1;2P"s, {0x5400}},  // Shift-F1
    {"\x1b[1;2Q"s, {0x5500}},  // Shift-F2
    {"\x1b[1;2R"s, {0x5600}},  // Shift-F3
    {"\x1b[1;2S"s, {0x5700}},  // Shift-F4
    {"\x1b[15;2~"s, {0x5800}},  // Shift-F5
    {"\x1b[17;2~"s, {0x5900}},  // Shift-F6
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[21;2~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home, NLoff Shift-Keypad Home, NLon Shift-Keypad 7
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up, NLoff Shift-Keypad Up, NLon Shift-Keypad 8
    {"\x1b[1;2D"s, {0x4B00}},  // Shift-Left, NLoff Shift-Keypad Left, NLon Shift-Keypad 4
    {"\x1b[1;2C"s, {0x4D00}},  // Shift-Right, NLoff Shift-Keypad Right, NLon Shift-Keypad 6
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End, NLoff Shift-Keypad End, NLon Shift-Keypad 1
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down, NLoff Shift-Keypad Down, NLon Shift-Keypad 2
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del, NLoff Shift-Keypad Del, NLon Shift-Keypad .
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x1b[27;5;13~"s, {0x1C0A}},  // Ctrl-Enter
    {"\x1b[27;5;9~"s, {0x9400}},  // Ctrl-Tab
    {"\x08"s, {0x0E7F}},  // Ctrl-Backspace
    {"\x1b[1;5P"s, {0x5E00}},  // Ctrl-F1
    {"\x1b[1;5Q"s, {0x5F00}},  // Ctrl-F2
    {"\x1b[1;5R"s, {0x6000}},  // Ctrl-F3
    {"\x1b[1;5S"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5H"s, {0x7700}},  // Ctrl-Home, NLoff Ctrl-Keypad Home
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up, NLoff Ctrl-Keypad Up
    {"\x1b[5;5~"s, {0x8400}},  // Ctrl-PgUp, NLoff Ctrl-Keypad PgUp
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left, NLoff Ctrl-Keypad Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right, NLoff Ctrl-Keypad Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End, NLoff Ctrl-Keypad End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down, NLoff Ctrl-Keypad Down
    {"\x1b[6;5~"s, {0x7600}},  // Ctrl-PgDn, NLoff Ctrl-Keypad PgDn
    {"\x1b[2;5~"s, {0x9200}},  // Ctrl-Ins, NLoff Ctrl-Keypad Ins
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del, NLoff Ctrl-Keypad Del
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x7f"s, {0x0E00}},  // Alt-Backspace
    {"\x1b[1;3P"s, {0x6800}},  // Alt-F1
    {"\x1b[1;3Q"s, {0x6900}},  // Alt-F2
    {"\x1b[1;3R"s, {0x6A00}},  // Alt-F3
    {"\x1b[1;3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[23;3~"s, {0x8B00}},  // Alt-F11
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[1;3H"s, {0x9700}},  // Alt-Home, NLoff Alt-Keypad Home
    {"\x1b[1;3A"s, {0x9800}},  // Alt-Up, NLoff Alt-Keypad Up
    {"\x1b[5;3~"s, {0x9900}},  // Alt-PgUp, NLoff Alt-Keypad PgUp
    {"\x1b[1;3D"s, {0x9B00}},  // Alt-Left, NLoff Alt-Keypad Left
    {"\x1b[1;3C"s, {0x9D00}},  // Alt-Right, NLoff Alt-Keypad Right
    {"\x1b[1;3F"s, {0x9F00}},  // Alt-End, NLoff Alt-Keypad End
    {"\x1b[1;3B"s, {0xA000}},  // Alt-Down, NLoff Alt-Keypad Down
    {"\x1b[6;3~"s, {0xA100}},  // Alt-PgDn, NLoff Alt-Keypad PgDn
    {"\x1b[2;3~"s, {0xA200}},  // Alt-Ins, NLoff Alt-Keypad Ins
    {"\x1b[3;3~"s, {0xA300}},  // Alt-Del, NLoff Alt-Keypad Del
    {"\x1b[2;2~"s, {0x5200}},  // NLoff Shift-Keypad Ins, NLon Shift-Keypad 0
    {"\x1b[6;2~"s, {0x5100}},  // NLoff Shift-Keypad PgDn, NLon Shift-Keypad 3
    {"\x1bOE"s, {0x4C00}},  // NLoff Keypad Keypad 5
    {"\x1b[1;2E"s, {0x4C00}},  // NLoff Shift-Keypad Keypad 5, NLon Shift-Keypad 5
    {"\x1b[1;5E"s, {0x8F00}},  // NLoff Ctrl-Keypad Keypad 5
    {"\x1b[1;3E"s, {}},  // NLoff Alt-Keypad Keypad 5
    {"\x1b[5;2~"s, {0x4900}},  // NLoff Shift-Keypad PgUp, NLon Shift-Keypad 9
    {"\x1bOo"s, {0x352F}},  // NLoff Keypad /
    {"\x1bO2o"s, {0x352F}},  // NLoff Shift-Keypad /
    {"\x1bO5o"s, {0x9500}},  // NLoff Ctrl-Keypad /
    {"\x1bO3o"s, {0xA400}},  // NLoff Alt-Keypad /
    {"\x1bOj"s, {0x372A}},  // NLoff Keypad *
    {"\x1bO2j"s, {0x372A}},  // NLoff Shift-Keypad *
    {"\x1bO5j"s, {0x9600}},  // NLoff Ctrl-Keypad *
    {"\x1bO3j"s, {0x3700}},  // NLoff Alt-Keypad *
    {"\x1bOm"s, {0x4A2D}},  // NLoff Keypad -
    {"\x1bO5m"s, {0x8E00}},  // NLoff Ctrl-Keypad -
    {"\x1bO3m"s, {0x4A00}},  // NLoff Alt-Keypad -
    {"\x1bOk"s, {0x4E2B}},  // NLoff Keypad +
    {"\x1bO5k"s, {0x9000}},  // NLoff Ctrl-Keypad +
    {"\x1bO3k"s, {0x4E00}},  // NLoff Alt-Keypad +
    {"\x1bOM"s, {0x1C0D}},  // NLoff Keypad Enter
    {"\x1bO2M"s, {0x1C0D}},  // NLoff Shift-Keypad Enter
    {"\x1bO5M"s, {0x1C0A}},  // NLoff Ctrl-Keypad Enter
    {"\x1bO3M"s, {0xA600}},  // NLoff Alt-Keypad Enter
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Ctrl-Keypad 0, NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, NLon Alt-Keypad 1, '1'
    {"2"s, {0x0332}},  // NLon Keypad 2, NLon Ctrl-Keypad 2, NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3, NLon Ctrl-Keypad 3, NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4, NLon Ctrl-Keypad 4, NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5, NLon Ctrl-Keypad 5, NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6, NLon Ctrl-Keypad 6, NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7, NLon Ctrl-Keypad 7, NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8, NLon Ctrl-Keypad 8, NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9, NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., NLon Alt-Keypad ., '.'
    {"/"s, {0x352F}},  // NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /, NLon Alt-Keypad /, '/'
    {"*"s, {0x092A}},  // NLon Keypad *, NLon Shift-Keypad *, NLon Ctrl-Keypad *, NLon Alt-Keypad *; what the main keyboard sends
    {"-"s, {0x0C2D}},  // NLon Keypad -, NLon Ctrl-Keypad -, NLon Alt-Keypad -, '-'
    {"+"s, {0x0D2B}},  // NLon Keypad +, NLon Ctrl-Keypad +, NLon Alt-Keypad +; what the main keyboard sends
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1c"s, {0x2B1C}},  // Ctrl-Backslash
    {"\x1d"s, {0x1B1D}},  // Ctrl-]
    {"\x00"s, {0x0300}},  // Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\x1b" "1"s, {0x7800}},  // Alt-1
    {"\x1b."s, {0x3400}},  // Alt-.
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// rxvt-unicode 9.30, TERM=rxvt-unicode-256color.
const Recorded kUrxvt = {"rxvt-unicode", "rxvt-unicode-256color", '\x7f', "\x1b[>85;95;0c\x1b[?1;2c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc
    {"\x0d"s, {0x1C0D}},  // Enter, Shift-Enter, Ctrl-Enter, NLoff Shift-Keypad Enter, NLon Keypad Enter, NLon Shift-Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab, Ctrl-Tab
    {"\x7f"s, {0x0E08}},  // Backspace, Shift-Backspace
    {"\x1b[11~"s, {0x3B00}},  // F1
    {"\x1b[12~"s, {0x3C00}},  // F2
    {"\x1b[13~"s, {0x3D00}},  // F3
    {"\x1b[14~"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[23~"s, {0x8500}},  // F11, Shift-F1
    {"\x1b[24~"s, {0x8600}},  // F12, Shift-F2
    {"\x1b[7~"s, {0x4700}},  // Home
    {"\x1b[A"s, {0x4800}},  // Up
    {"\x1b[5~"s, {0x4900}},  // PgUp
    {"\x1b[D"s, {0x4B00}},  // Left
    {"\x1b[C"s, {0x4D00}},  // Right
    {"\x1b[8~"s, {0x4F00}},  // End
    {"\x1b[B"s, {0x5000}},  // Down
    {"\x1b[6~"s, {0x5100}},  // PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins
    {"\x1b[3~"s, {0x5300}},  // Del
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x1b[25~"s, {0x5600}},  // Shift-F3
    {"\x1b[26~"s, {0x5700}},  // Shift-F4
    {"\x1b[28~"s, {0x5800}},  // Shift-F5
    {"\x1b[29~"s, {0x5900}},  // Shift-F6
    {"\x1b[31~"s, {0x5A00}},  // Shift-F7
    {"\x1b[32~"s, {0x5B00}},  // Shift-F8
    {"\x1b[33~"s, {0x5C00}},  // Shift-F9
    {"\x1b[34~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23$"s, {0x8700}},  // Shift-F11
    {"\x1b[24$"s, {0x8800}},  // Shift-F12
    {"\x1b[7$"s, {0x4700}},  // Shift-Home, NLoff Shift-Keypad Home, NLon Shift-Keypad 7
    {"\x1b[a"s, {0x4800}},  // Shift-Up, NLoff Shift-Keypad Up, NLon Shift-Keypad 8
    {"\x1b[d"s, {0x4B00}},  // Shift-Left, NLoff Shift-Keypad Left, NLon Shift-Keypad 4
    {"\x1b[c"s, {0x4D00}},  // Shift-Right, NLoff Shift-Keypad Right, NLon Shift-Keypad 6
    {"\x1b[8$"s, {0x4F00}},  // Shift-End, NLoff Shift-Keypad End, NLon Shift-Keypad 1
    {"\x1b[b"s, {0x5000}},  // Shift-Down, NLoff Shift-Keypad Down, NLon Shift-Keypad 2
    {"\x1b[3$"s, {0x5300}},  // Shift-Del, NLoff Shift-Keypad Del, NLon Shift-Keypad .
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x08"s, {0x0E7F}},  // Ctrl-Backspace
    {"\x1b[11^"s, {0x5E00}},  // Ctrl-F1
    {"\x1b[12^"s, {0x5F00}},  // Ctrl-F2
    {"\x1b[13^"s, {0x6000}},  // Ctrl-F3
    {"\x1b[14^"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15^"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17^"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18^"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19^"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20^"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21^"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23^"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24^"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[7^"s, {0x7700}},  // Ctrl-Home
    {"\x1bOa"s, {0x8D00}},  // Ctrl-Up
    {"\x1b[5^"s, {0x8400}},  // Ctrl-PgUp
    {"\x1bOd"s, {0x7300}},  // Ctrl-Left
    {"\x1bOc"s, {0x7400}},  // Ctrl-Right
    {"\x1b[8^"s, {0x7500}},  // Ctrl-End
    {"\x1bOb"s, {0x9100}},  // Ctrl-Down
    {"\x1b[6^"s, {0x7600}},  // Ctrl-PgDn
    {"\x1b[2^"s, {0x9200}},  // Ctrl-Ins
    {"\x1b[3^"s, {0x9300}},  // Ctrl-Del
    {"\x1b\x0d"s, {0x1C00}},  // Alt-Enter, NLon Alt-Keypad Enter
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x7f"s, {0x0E00}},  // Alt-Backspace
    {"\x1b\x1b[11~"s, {0x6800}},  // Alt-F1
    {"\x1b\x1b[12~"s, {0x6900}},  // Alt-F2
    {"\x1b\x1b[13~"s, {0x6A00}},  // Alt-F3
    {"\x1b\x1b[14~"s, {0x6B00}},  // Alt-F4
    {"\x1b\x1b[15~"s, {0x6C00}},  // Alt-F5
    {"\x1b\x1b[17~"s, {0x6D00}},  // Alt-F6
    {"\x1b\x1b[18~"s, {0x6E00}},  // Alt-F7
    {"\x1b\x1b[19~"s, {0x6F00}},  // Alt-F8
    {"\x1b\x1b[20~"s, {0x7000}},  // Alt-F9
    {"\x1b\x1b[21~"s, {0x7100}},  // Alt-F10
    {"\x1b\x1b[23~"s, {0x8B00}},  // Alt-F11
    {"\x1b\x1b[24~"s, {0x8C00}},  // Alt-F12
    {"\x1b\x1b[7~"s, {0x9700}},  // Alt-Home
    {"\x1b\x1b[A"s, {0x9800}},  // Alt-Up
    {"\x1b\x1b[5~"s, {0x9900}},  // Alt-PgUp
    {"\x1b\x1b[D"s, {0x9B00}},  // Alt-Left
    {"\x1b\x1b[C"s, {0x9D00}},  // Alt-Right
    {"\x1b\x1b[8~"s, {0x9F00}},  // Alt-End
    {"\x1b\x1b[B"s, {0xA000}},  // Alt-Down
    {"\x1b\x1b[6~"s, {0xA100}},  // Alt-PgDn
    {"\x1b\x1b[2~"s, {0xA200}},  // Alt-Ins
    {"\x1b\x1b[3~"s, {0xA300}},  // Alt-Del
    {"\x1bOp"s, {0x5200}},  // NLoff Keypad Ins, NLoff Ctrl-Keypad Ins
    {"\x1b[2$"s, {0x5200}},  // NLoff Shift-Keypad Ins, NLon Shift-Keypad 0
    {"\x1b\x1bOp"s, {0xA200}},  // NLoff Alt-Keypad Ins
    {"\x1bOq"s, {0x4F00}},  // NLoff Keypad End, NLoff Ctrl-Keypad End
    {"\x1b\x1bOq"s, {0x9F00}},  // NLoff Alt-Keypad End
    {"\x1bOr"s, {0x5000}},  // NLoff Keypad Down, NLoff Ctrl-Keypad Down
    {"\x1b\x1bOr"s, {0xA000}},  // NLoff Alt-Keypad Down
    {"\x1bOs"s, {0x5100}},  // NLoff Keypad PgDn, NLoff Ctrl-Keypad PgDn
    {"\x1b[6$"s, {0x5100}},  // NLoff Shift-Keypad PgDn, NLon Shift-Keypad 3
    {"\x1b\x1bOs"s, {0xA100}},  // NLoff Alt-Keypad PgDn
    {"\x1bOt"s, {0x4B00}},  // NLoff Keypad Left, NLoff Ctrl-Keypad Left
    {"\x1b\x1bOt"s, {0x9B00}},  // NLoff Alt-Keypad Left
    {"\x1bOu"s, {0x4C00}},  // NLoff Keypad Keypad 5, NLoff Ctrl-Keypad Keypad 5
    {"\x1b\x1bOu"s, {}},  // NLoff Alt-Keypad Keypad 5
    {"\x1bOv"s, {0x4D00}},  // NLoff Keypad Right, NLoff Ctrl-Keypad Right
    {"\x1b\x1bOv"s, {0x9D00}},  // NLoff Alt-Keypad Right
    {"\x1bOw"s, {0x4700}},  // NLoff Keypad Home, NLoff Ctrl-Keypad Home
    {"\x1b\x1bOw"s, {0x9700}},  // NLoff Alt-Keypad Home
    {"\x1bOx"s, {0x4800}},  // NLoff Keypad Up, NLoff Ctrl-Keypad Up
    {"\x1b\x1bOx"s, {0x9800}},  // NLoff Alt-Keypad Up
    {"\x1bOy"s, {0x4900}},  // NLoff Keypad PgUp, NLoff Ctrl-Keypad PgUp
    {"\x1b[5$"s, {0x4900}},  // NLoff Shift-Keypad PgUp, NLon Shift-Keypad 9
    {"\x1b\x1bOy"s, {0x9900}},  // NLoff Alt-Keypad PgUp
    {"\x1bOn"s, {0x5300}},  // NLoff Keypad Del, NLoff Ctrl-Keypad Del
    {"\x1b\x1bOn"s, {0xA300}},  // NLoff Alt-Keypad Del
    {"\x1bOo"s, {0x352F}},  // NLoff Keypad /, NLoff Ctrl-Keypad /
    {"/"s, {0x352F}},  // NLoff Shift-Keypad /, NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /, '/'
    {"\x1b\x1bOo"s, {0xA400}},  // NLoff Alt-Keypad /
    {"\x1bOj"s, {0x372A}},  // NLoff Keypad *, NLoff Ctrl-Keypad *
    {"*"s, {0x092A}},  // NLoff Shift-Keypad *, NLon Keypad *, NLon Shift-Keypad *, NLon Ctrl-Keypad *; what the main keyboard sends
    {"\x1b\x1bOj"s, {0x3700}},  // NLoff Alt-Keypad *
    {"\x1bOm"s, {0x4A2D}},  // NLoff Keypad -, NLoff Ctrl-Keypad -
    {"-"s, {0x0C2D}},  // NLoff Shift-Keypad -, NLon Keypad -, NLon Shift-Keypad -, NLon Ctrl-Keypad -, '-'
    {"\x1b\x1bOm"s, {0x4A00}},  // NLoff Alt-Keypad -
    {"\x1bOk"s, {0x4E2B}},  // NLoff Keypad +, NLoff Ctrl-Keypad +
    {"+"s, {0x0D2B}},  // NLoff Shift-Keypad +, NLon Keypad +, NLon Shift-Keypad +, NLon Ctrl-Keypad +; what the main keyboard sends
    {"\x1b\x1bOk"s, {0x4E00}},  // NLoff Alt-Keypad +
    {"\x1bOM"s, {0x1C0D}},  // NLoff Keypad Enter, NLoff Ctrl-Keypad Enter
    {"\x1b\x1bOM"s, {0xA600}},  // NLoff Alt-Keypad Enter
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Ctrl-Keypad 0; what the main keyboard sends
    {"\x1b" "0"s, {0x8100}},  // NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, '1'
    {"\x1b" "1"s, {0x7800}},  // NLon Alt-Keypad 1, Alt-1
    {"2"s, {0x0332}},  // NLon Keypad 2, NLon Ctrl-Keypad 2; what the main keyboard sends
    {"\x1b" "2"s, {0x7900}},  // NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3, NLon Ctrl-Keypad 3; what the main keyboard sends
    {"\x1b" "3"s, {0x7A00}},  // NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4, NLon Ctrl-Keypad 4; what the main keyboard sends
    {"\x1b" "4"s, {0x7B00}},  // NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5, NLon Ctrl-Keypad 5; what the main keyboard sends
    {"\x1b" "5"s, {0x7C00}},  // NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6, NLon Ctrl-Keypad 6; what the main keyboard sends
    {"\x1b" "6"s, {0x7D00}},  // NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7, NLon Ctrl-Keypad 7; what the main keyboard sends
    {"\x1b" "7"s, {0x7E00}},  // NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8, NLon Ctrl-Keypad 8; what the main keyboard sends
    {"\x1b" "8"s, {0x7F00}},  // NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9; what the main keyboard sends
    {"\x1b" "9"s, {0x8000}},  // NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., '.'
    {"\x1b."s, {0x3400}},  // NLon Alt-Keypad ., Alt-.
    {"\x1b/"s, {0x3500}},  // NLon Alt-Keypad /; what the main keyboard sends
    {"\x1b*"s, {0x7F00}},  // NLon Alt-Keypad *; what the main keyboard sends
    {"\x1b-"s, {0x8200}},  // NLon Alt-Keypad -; what the main keyboard sends
    {"\x1b+"s, {0x8300}},  // NLon Alt-Keypad +; what the main keyboard sends
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1c"s, {0x2B1C}},  // Ctrl-Backslash
    {"\x1d"s, {0x1B1D}},  // Ctrl-]
    {"\x00"s, {0x0300}},  // Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// xfce4-terminal 1.0.4 (VTE), TERM=xterm-256color.
const Recorded kXfceTerminal = {"xfce4-terminal", "xterm-256color", '\x7f', "\x1b[>65;7006;1c\x1b[?65;1;9c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc
    {"\x0d"s, {0x1C0D}},  // Enter, Shift-Enter, Ctrl-Enter, NLon Keypad Enter, NLon Shift-Keypad Enter, NLon Ctrl-Keypad Enter, NLon Alt-Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab, Ctrl-Tab
    {"\x7f"s, {0x0E08}},  // Backspace, Shift-Backspace
    {"\x1bOQ"s, {0x3C00}},  // F2
    {"\x1bOR"s, {0x3D00}},  // F3
    {"\x1bOS"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1bOH"s, {0x4700}},  // Home, NLoff Keypad Home
    {"\x1bOA"s, {0x4800}},  // Up, NLoff Keypad Up
    {"\x1b[5~"s, {0x4900}},  // PgUp, NLoff Keypad PgUp
    {"\x1bOD"s, {0x4B00}},  // Left, NLoff Keypad Left
    {"\x1bOC"s, {0x4D00}},  // Right, NLoff Keypad Right
    {"\x1bOF"s, {0x4F00}},  // End, NLoff Keypad End
    {"\x1bOB"s, {0x5000}},  // Down, NLoff Keypad Down
    {"\x1b[6~"s, {0x5100}},  // PgDn, NLoff Keypad PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins, NLoff Keypad Ins
    {"\x1b[3~"s, {0x5300}},  // Del, NLoff Keypad Del
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x1b[1;2P"s, {0x5400}},  // Shift-F1
    {"\x1b[1;2Q"s, {0x5500}},  // Shift-F2
    {"\x1b[1;2R"s, {0x5600}},  // Shift-F3
    {"\x1b[1;2S"s, {0x5700}},  // Shift-F4
    {"\x1b[15;2~"s, {0x5800}},  // Shift-F5
    {"\x1b[17;2~"s, {0x5900}},  // Shift-F6
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home, NLoff Shift-Keypad Home, NLon Shift-Keypad 7
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up, NLoff Shift-Keypad Up, NLon Shift-Keypad 8
    {"\x1b[5;2~"s, {0x4900}},  // Shift-PgUp, NLoff Shift-Keypad PgUp, NLon Shift-Keypad 9
    {"\x1b[1;2D"s, {0x4B00}},  // Shift-Left, NLoff Shift-Keypad Left, NLon Shift-Keypad 4
    {"\x1b[1;2C"s, {0x4D00}},  // Shift-Right, NLoff Shift-Keypad Right, NLon Shift-Keypad 6
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End, NLoff Shift-Keypad End, NLon Shift-Keypad 1
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down, NLoff Shift-Keypad Down, NLon Shift-Keypad 2
    {"\x1b[6;2~"s, {0x5100}},  // Shift-PgDn, NLoff Shift-Keypad PgDn, NLon Shift-Keypad 3
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del, NLoff Shift-Keypad Del, NLon Shift-Keypad .
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x08"s, {0x0E7F}},  // Ctrl-Backspace
    {"\x1b[1;5P"s, {0x5E00}},  // Ctrl-F1
    {"\x1b[1;5Q"s, {0x5F00}},  // Ctrl-F2
    {"\x1b[1;5R"s, {0x6000}},  // Ctrl-F3
    {"\x1b[1;5S"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5H"s, {0x7700}},  // Ctrl-Home, NLoff Ctrl-Keypad Home
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up, NLoff Ctrl-Keypad Up
    {"\x1b[5;5~"s, {0x8400}},  // Ctrl-PgUp, NLoff Ctrl-Keypad PgUp
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left, NLoff Ctrl-Keypad Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right, NLoff Ctrl-Keypad Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End, NLoff Ctrl-Keypad End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down, NLoff Ctrl-Keypad Down
    {"\x1b[6;5~"s, {0x7600}},  // Ctrl-PgDn, NLoff Ctrl-Keypad PgDn
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del, NLoff Ctrl-Keypad Del
    {"\x1b\x0d"s, {0x1C00}},  // Alt-Enter
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x7f"s, {0x0E00}},  // Alt-Backspace
    {"\x1b[1;3P"s, {0x6800}},  // Alt-F1
    {"\x1b[1;3Q"s, {0x6900}},  // Alt-F2
    {"\x1b[1;3R"s, {0x6A00}},  // Alt-F3
    {"\x1b[1;3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[23;3~"s, {0x8B00}},  // Alt-F11
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[1;3H"s, {0x9700}},  // Alt-Home, NLoff Alt-Keypad Home
    {"\x1b[1;3A"s, {0x9800}},  // Alt-Up, NLoff Alt-Keypad Up
    {"\x1b[5;3~"s, {0x9900}},  // Alt-PgUp, NLoff Alt-Keypad PgUp
    {"\x1b[1;3D"s, {0x9B00}},  // Alt-Left, NLoff Alt-Keypad Left
    {"\x1b[1;3C"s, {0x9D00}},  // Alt-Right, NLoff Alt-Keypad Right
    {"\x1b[1;3F"s, {0x9F00}},  // Alt-End, NLoff Alt-Keypad End
    {"\x1b[1;3B"s, {0xA000}},  // Alt-Down, NLoff Alt-Keypad Down
    {"\x1b[6;3~"s, {0xA100}},  // Alt-PgDn, NLoff Alt-Keypad PgDn
    {"\x1b[2;3~"s, {0xA200}},  // Alt-Ins, NLoff Alt-Keypad Ins
    {"\x1b[3;3~"s, {0xA300}},  // Alt-Del, NLoff Alt-Keypad Del
    {"\x1bOE"s, {0x4C00}},  // NLoff Keypad Keypad 5
    {"\x1b[1;2E"s, {0x4C00}},  // NLoff Shift-Keypad Keypad 5, NLon Shift-Keypad 5
    {"\x1b[1;5E"s, {0x8F00}},  // NLoff Ctrl-Keypad Keypad 5
    {"\x1b[1;3E"s, {}},  // NLoff Alt-Keypad Keypad 5
    {"\x1bOo"s, {0x352F}},  // NLoff Keypad /
    {"\x1bO2o"s, {0x352F}},  // NLoff Shift-Keypad /
    {"\x1bO5o"s, {0x9500}},  // NLoff Ctrl-Keypad /
    {"\x1bO3o"s, {0xA400}},  // NLoff Alt-Keypad /
    {"\x1bOj"s, {0x372A}},  // NLoff Keypad *
    {"\x1bO2j"s, {0x372A}},  // NLoff Shift-Keypad *
    {"\x1bO5j"s, {0x9600}},  // NLoff Ctrl-Keypad *
    {"\x1bO3j"s, {0x3700}},  // NLoff Alt-Keypad *
    {"\x1bOm"s, {0x4A2D}},  // NLoff Keypad -
    {"\x1bO3m"s, {0x4A00}},  // NLoff Alt-Keypad -
    {"\x1bOk"s, {0x4E2B}},  // NLoff Keypad +
    {"\x1bO3k"s, {0x4E00}},  // NLoff Alt-Keypad +
    {"\x1bOM"s, {0x1C0D}},  // NLoff Keypad Enter
    {"\x1bO2M"s, {0x1C0D}},  // NLoff Shift-Keypad Enter
    {"\x1bO5M"s, {0x1C0A}},  // NLoff Ctrl-Keypad Enter
    {"\x1bO3M"s, {0xA600}},  // NLoff Alt-Keypad Enter
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, NLon Alt-Keypad 1, '1'
    {"2"s, {0x0332}},  // NLon Keypad 2, NLon Ctrl-Keypad 2, NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3, NLon Ctrl-Keypad 3, NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4, NLon Ctrl-Keypad 4, NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5, NLon Ctrl-Keypad 5, NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6, NLon Ctrl-Keypad 6, NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7, NLon Ctrl-Keypad 7, NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8, NLon Ctrl-Keypad 8, NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9, NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., '.'
    {"\x1bO3~"s, {}},  // NLon Ctrl-Keypad ., NLon Alt-Keypad .
    {"/"s, {0x352F}},  // NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /, NLon Alt-Keypad /, '/'
    {"*"s, {0x092A}},  // NLon Keypad *, NLon Shift-Keypad *, NLon Ctrl-Keypad *, NLon Alt-Keypad *; what the main keyboard sends
    {"-"s, {0x0C2D}},  // NLon Keypad -, NLon Alt-Keypad -, '-'
    {"+"s, {0x0D2B}},  // NLon Keypad +, NLon Alt-Keypad +; what the main keyboard sends
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1c"s, {0x2B1C}},  // Ctrl-Backslash
    {"\x1d"s, {0x1B1D}},  // Ctrl-]
    {"\x00"s, {0x0300}},  // Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "1"s, {0x7800}},  // Alt-1
    {"\x1b."s, {0x3400}},  // Alt-.
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// Konsole 22.12.3, TERM=xterm-256color.
const Recorded kKonsole = {"Konsole", "xterm-256color", '\x7f', "\x1b[>1;115;0c\x1b[?62;1;4c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc, NLon Ctrl-Keypad 3
    {"\x0d"s, {0x1C0D}},  // Enter, Ctrl-Enter, NLoff Keypad Enter, NLoff Shift-Keypad Enter, NLoff Ctrl-Keypad Enter, NLon Keypad Enter, NLon Shift-Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab
    {"\x7f"s, {0x0E08}},  // Backspace, Shift-Backspace, NLon Ctrl-Keypad 8
    {"\x1bOP"s, {0x3B00}},  // F1
    {"\x1bOQ"s, {0x3C00}},  // F2
    {"\x1bOR"s, {0x3D00}},  // F3
    {"\x1bOS"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1bOH"s, {0x4700}},  // Home, NLoff Keypad Home
    {"\x1bOA"s, {0x4800}},  // Up, NLoff Keypad Up, NLoff Ctrl-Keypad Up, NLoff Alt-Keypad Up
    {"\x1b[5~"s, {0x4900}},  // PgUp, NLoff Keypad PgUp
    {"\x1bOD"s, {0x4B00}},  // Left, NLoff Keypad Left, NLoff Ctrl-Keypad Left, NLoff Alt-Keypad Left
    {"\x1bOC"s, {0x4D00}},  // Right, NLoff Keypad Right, NLoff Ctrl-Keypad Right, NLoff Alt-Keypad Right
    {"\x1bOF"s, {0x4F00}},  // End, NLoff Keypad End
    {"\x1bOB"s, {0x5000}},  // Down, NLoff Keypad Down, NLoff Ctrl-Keypad Down, NLoff Alt-Keypad Down
    {"\x1b[6~"s, {0x5100}},  // PgDn, NLoff Keypad PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins, NLoff Keypad Ins
    {"\x1b[3~"s, {0x5300}},  // Del, NLoff Keypad Del
    {"\x1bOM"s, {0x1C0D}},  // Shift-Enter
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x1bO2R"s, {0x5600}},  // Shift-F3
    {"\x1bO2S"s, {0x5700}},  // Shift-F4
    {"\x1b[15;2~"s, {0x5800}},  // Shift-F5
    {"\x1b[17;2~"s, {0x5900}},  // Shift-F6
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[21;2~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home, NLoff Shift-Keypad Home, NLon Shift-Keypad 7
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up, NLoff Shift-Keypad Up, NLon Shift-Keypad 8
    {"\x1b[5;2~"s, {0x4900}},  // Shift-PgUp, NLoff Shift-Keypad PgUp, NLon Shift-Keypad 9
    {"\x1b[1;2D"s, {0x4B00}},  // Shift-Left, NLoff Shift-Keypad Left, NLon Shift-Keypad 4
    {"\x1b[1;2C"s, {0x4D00}},  // Shift-Right, NLoff Shift-Keypad Right, NLon Shift-Keypad 6
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End, NLoff Shift-Keypad End, NLon Shift-Keypad 1
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down, NLoff Shift-Keypad Down, NLon Shift-Keypad 2
    {"\x1b[6;2~"s, {0x5100}},  // Shift-PgDn, NLoff Shift-Keypad PgDn, NLon Shift-Keypad 3
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del, NLoff Shift-Keypad Del, NLon Shift-Keypad .
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x08"s, {0x0E7F}},  // Ctrl-Backspace
    {"\x1bO5P"s, {0x5E00}},  // Ctrl-F1
    {"\x1bO5Q"s, {0x5F00}},  // Ctrl-F2
    {"\x1bO5R"s, {0x6000}},  // Ctrl-F3
    {"\x1bO5S"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5H"s, {0x7700}},  // Ctrl-Home, NLoff Ctrl-Keypad Home
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up
    {"\x1b[5;5~"s, {0x8400}},  // Ctrl-PgUp, NLoff Ctrl-Keypad PgUp
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End, NLoff Ctrl-Keypad End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down
    {"\x1b[6;5~"s, {0x7600}},  // Ctrl-PgDn, NLoff Ctrl-Keypad PgDn
    {"\x1b[2;5~"s, {0x9200}},  // Ctrl-Ins, NLoff Ctrl-Keypad Ins
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del, NLoff Ctrl-Keypad Del
    {"\x1b\x0d"s, {0x1C00}},  // Alt-Enter, NLoff Alt-Keypad Enter, NLon Alt-Keypad Enter
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x7f"s, {0x0E00}},  // Alt-Backspace
    {"\x1bO3P"s, {0x6800}},  // Alt-F1
    {"\x1bO3Q"s, {0x6900}},  // Alt-F2
    {"\x1bO3R"s, {0x6A00}},  // Alt-F3
    {"\x1bO3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[23;3~"s, {0x8B00}},  // Alt-F11
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[1;3H"s, {0x9700}},  // Alt-Home, NLoff Alt-Keypad Home
    {"\x1b[1;3A"s, {0x9800}},  // Alt-Up
    {"\x1b[5;3~"s, {0x9900}},  // Alt-PgUp, NLoff Alt-Keypad PgUp
    {"\x1b[1;3D"s, {0x9B00}},  // Alt-Left
    {"\x1b[1;3C"s, {0x9D00}},  // Alt-Right
    {"\x1b[1;3F"s, {0x9F00}},  // Alt-End, NLoff Alt-Keypad End
    {"\x1b[1;3B"s, {0xA000}},  // Alt-Down
    {"\x1b[6;3~"s, {0xA100}},  // Alt-PgDn, NLoff Alt-Keypad PgDn
    {"\x1b[2;3~"s, {0xA200}},  // Alt-Ins, NLoff Alt-Keypad Ins
    {"\x1b[3;3~"s, {0xA300}},  // Alt-Del, NLoff Alt-Keypad Del
    {"\x1b[E"s, {0x4C00}},  // NLoff Keypad Keypad 5, NLoff Shift-Keypad Keypad 5, NLoff Ctrl-Keypad Keypad 5, NLoff Alt-Keypad Keypad 5, NLon Shift-Keypad 5
    {"/"s, {0x352F}},  // NLoff Keypad /, NLoff Shift-Keypad /, NLoff Ctrl-Keypad /, NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /, '/'
    {"\x1b/"s, {0x3500}},  // NLoff Alt-Keypad /, NLon Alt-Keypad /; what the main keyboard sends
    {"*"s, {0x092A}},  // NLoff Keypad *, NLoff Shift-Keypad *, NLon Keypad *, NLon Shift-Keypad *; what the main keyboard sends
    {"\x1b*"s, {0x7F00}},  // NLoff Alt-Keypad *, NLon Alt-Keypad *; what the main keyboard sends
    {"-"s, {0x0C2D}},  // NLoff Keypad -, NLoff Shift-Keypad -, NLon Keypad -, NLon Shift-Keypad -, '-'
    {"\x1b-"s, {0x8200}},  // NLoff Alt-Keypad -, NLon Alt-Keypad -; what the main keyboard sends
    {"+"s, {0x0D2B}},  // NLoff Keypad +, NLoff Shift-Keypad +, NLon Keypad +, NLon Shift-Keypad +; what the main keyboard sends
    {"\x1b+"s, {0x8300}},  // NLoff Alt-Keypad +, NLon Alt-Keypad +; what the main keyboard sends
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Ctrl-Keypad 0; what the main keyboard sends
    {"\x1b[2;2~"s, {0x5200}},  // NLon Shift-Keypad 0
    {"\x1b" "0"s, {0x8100}},  // NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, '1'
    {"\x1b" "1"s, {0x7800}},  // NLon Alt-Keypad 1, Alt-1
    {"2"s, {0x0332}},  // NLon Keypad 2; what the main keyboard sends
    {"\x00"s, {0x0300}},  // NLon Ctrl-Keypad 2, Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "2"s, {0x7900}},  // NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3; what the main keyboard sends
    {"\x1b" "3"s, {0x7A00}},  // NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4; what the main keyboard sends
    {"\x1c"s, {0x2B1C}},  // NLon Ctrl-Keypad 4, Ctrl-Backslash
    {"\x1b" "4"s, {0x7B00}},  // NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5; what the main keyboard sends
    {"\x1d"s, {0x1B1D}},  // NLon Ctrl-Keypad 5, Ctrl-]
    {"\x1b" "5"s, {0x7C00}},  // NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6; what the main keyboard sends
    {"\x1e"s, {0x071E}},  // NLon Ctrl-Keypad 6; what the main keyboard sends
    {"\x1b" "6"s, {0x7D00}},  // NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7; what the main keyboard sends
    {"\x1f"s, {0x0C1F}},  // NLon Ctrl-Keypad 7; what the main keyboard sends
    {"\x1b" "7"s, {0x7E00}},  // NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8; what the main keyboard sends
    {"\x1b" "8"s, {0x7F00}},  // NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9; what the main keyboard sends
    {"\x1b" "9"s, {0x8000}},  // NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., '.'
    {"\x1b."s, {0x3400}},  // NLon Alt-Keypad ., Alt-.
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

// kitty 0.26.5, TERM=xterm-kitty.
const Recorded kKitty = {"kitty", "xterm-kitty", '\x7f', "\x1b[?0u\x1b[>1;4000;26c\x1b[?62;c", {
    {"\x1b[27u"s, {0x011B}},  // Esc
    {"\x0d"s, {0x1C0D}},  // Enter
    {"\x09"s, {0x0F09}},  // Tab
    {"\x7f"s, {0x0E08}},  // Backspace
    {"\x1b[P"s, {0x3B00}},  // F1
    {"\x1b[Q"s, {0x3C00}},  // F2
    {"\x1b[R"s, {0x3D00}},  // F3
    {"\x1b[S"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[23~"s, {0x8500}},  // F11
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1b[H"s, {0x4700}},  // Home
    {"\x1b[A"s, {0x4800}},  // Up
    {"\x1b[5~"s, {0x4900}},  // PgUp
    {"\x1b[D"s, {0x4B00}},  // Left
    {"\x1b[C"s, {0x4D00}},  // Right
    {"\x1b[F"s, {0x4F00}},  // End
    {"\x1b[B"s, {0x5000}},  // Down
    {"\x1b[6~"s, {0x5100}},  // PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins
    {"\x1b[3~"s, {0x5300}},  // Del
    {"\x1b[13;2u"s, {0x1C0D}},  // Shift-Enter
    {"\x1b[9;2u"s, {0x0F00}},  // Shift-Tab
    {"\x1b[127;2u"s, {0x0E08}},  // Shift-Backspace
    {"\x1b[1;2P"s, {0x5400}},  // Shift-F1
    {"\x1b[1;2Q"s, {0x5500}},  // Shift-F2
    {"\x1b[1;2R"s, {0x5600}},  // Shift-F3
    {"\x1b[1;2S"s, {0x5700}},  // Shift-F4
    {"\x1b[15;2~"s, {0x5800}},  // Shift-F5
    {"\x1b[17;2~"s, {0x5900}},  // Shift-F6
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[21;2~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up
    {"\x1b[5;2~"s, {0x4900}},  // Shift-PgUp
    {"\x1b[1;2D"s, {0x4B00}},  // Shift-Left
    {"\x1b[1;2C"s, {0x4D00}},  // Shift-Right
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down
    {"\x1b[6;2~"s, {0x5100}},  // Shift-PgDn
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del
    {"\x1b[27;2u"s, {0x011B}},  // Shift-Esc
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x1b[13;5u"s, {0x1C0A}},  // Ctrl-Enter
    {"\x1b[127;5u"s, {0x0E7F}},  // Ctrl-Backspace
    {"\x1b[1;5P"s, {0x5E00}},  // Ctrl-F1
    {"\x1b[1;5Q"s, {0x5F00}},  // Ctrl-F2
    {"\x1b[1;5R"s, {0x6000}},  // Ctrl-F3
    {"\x1b[1;5S"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5H"s, {0x7700}},  // Ctrl-Home
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up
    {"\x1b[5;5~"s, {0x8400}},  // Ctrl-PgUp
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down
    {"\x1b[6;5~"s, {0x7600}},  // Ctrl-PgDn
    {"\x1b[2;5~"s, {0x9200}},  // Ctrl-Ins
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del
    {"\x1b[27;5u"s, {0x011B}},  // Ctrl-Esc
    {"\x1b[13;3u"s, {0x1C00}},  // Alt-Enter
    {"\x1b[9;3u"s, {0xA500}},  // Alt-Tab
    {"\x1b[127;3u"s, {0x0E00}},  // Alt-Backspace
    {"\x1b[1;3P"s, {0x6800}},  // Alt-F1
    {"\x1b[1;3Q"s, {0x6900}},  // Alt-F2
    {"\x1b[1;3R"s, {0x6A00}},  // Alt-F3
    {"\x1b[1;3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[23;3~"s, {0x8B00}},  // Alt-F11
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[1;3H"s, {0x9700}},  // Alt-Home
    {"\x1b[1;3A"s, {0x9800}},  // Alt-Up
    {"\x1b[5;3~"s, {0x9900}},  // Alt-PgUp
    {"\x1b[1;3D"s, {0x9B00}},  // Alt-Left
    {"\x1b[1;3C"s, {0x9D00}},  // Alt-Right
    {"\x1b[1;3F"s, {0x9F00}},  // Alt-End
    {"\x1b[1;3B"s, {0xA000}},  // Alt-Down
    {"\x1b[6;3~"s, {0xA100}},  // Alt-PgDn
    {"\x1b[2;3~"s, {0xA200}},  // Alt-Ins
    {"\x1b[3;3~"s, {0xA300}},  // Alt-Del
    {"\x1b[57425u"s, {0x5200}},  // NLoff Keypad Ins
    {"\x1b[57425;2u"s, {0x5200}},  // NLoff Shift-Keypad Ins
    {"\x1b[57425;5u"s, {0x9200}},  // NLoff Ctrl-Keypad Ins
    {"\x1b[57425;3u"s, {0xA200}},  // NLoff Alt-Keypad Ins
    {"\x1b[57424u"s, {0x4F00}},  // NLoff Keypad End
    {"\x1b[57424;2u"s, {0x4F00}},  // NLoff Shift-Keypad End
    {"\x1b[57424;5u"s, {0x7500}},  // NLoff Ctrl-Keypad End
    {"\x1b[57424;3u"s, {0x9F00}},  // NLoff Alt-Keypad End
    {"\x1b[57420u"s, {0x5000}},  // NLoff Keypad Down
    {"\x1b[57420;2u"s, {0x5000}},  // NLoff Shift-Keypad Down
    {"\x1b[57420;5u"s, {0x9100}},  // NLoff Ctrl-Keypad Down
    {"\x1b[57420;3u"s, {0xA000}},  // NLoff Alt-Keypad Down
    {"\x1b[57422u"s, {0x5100}},  // NLoff Keypad PgDn
    {"\x1b[57422;2u"s, {0x5100}},  // NLoff Shift-Keypad PgDn
    {"\x1b[57422;5u"s, {0x7600}},  // NLoff Ctrl-Keypad PgDn
    {"\x1b[57422;3u"s, {0xA100}},  // NLoff Alt-Keypad PgDn
    {"\x1b[57417u"s, {0x4B00}},  // NLoff Keypad Left
    {"\x1b[57417;2u"s, {0x4B00}},  // NLoff Shift-Keypad Left
    {"\x1b[57417;5u"s, {0x7300}},  // NLoff Ctrl-Keypad Left
    {"\x1b[57417;3u"s, {0x9B00}},  // NLoff Alt-Keypad Left
    {"\x1b[E"s, {0x4C00}},  // NLoff Keypad Keypad 5
    {"\x1b[1;2E"s, {0x4C00}},  // NLoff Shift-Keypad Keypad 5
    {"\x1b[1;5E"s, {0x8F00}},  // NLoff Ctrl-Keypad Keypad 5
    {"\x1b[1;3E"s, {}},  // NLoff Alt-Keypad Keypad 5
    {"\x1b[57418u"s, {0x4D00}},  // NLoff Keypad Right
    {"\x1b[57418;2u"s, {0x4D00}},  // NLoff Shift-Keypad Right
    {"\x1b[57418;5u"s, {0x7400}},  // NLoff Ctrl-Keypad Right
    {"\x1b[57418;3u"s, {0x9D00}},  // NLoff Alt-Keypad Right
    {"\x1b[57423u"s, {0x4700}},  // NLoff Keypad Home
    {"\x1b[57423;2u"s, {0x4700}},  // NLoff Shift-Keypad Home
    {"\x1b[57423;5u"s, {0x7700}},  // NLoff Ctrl-Keypad Home
    {"\x1b[57423;3u"s, {0x9700}},  // NLoff Alt-Keypad Home
    {"\x1b[57419u"s, {0x4800}},  // NLoff Keypad Up
    {"\x1b[57419;2u"s, {0x4800}},  // NLoff Shift-Keypad Up
    {"\x1b[57419;5u"s, {0x8D00}},  // NLoff Ctrl-Keypad Up
    {"\x1b[57419;3u"s, {0x9800}},  // NLoff Alt-Keypad Up
    {"\x1b[57421u"s, {0x4900}},  // NLoff Keypad PgUp
    {"\x1b[57421;2u"s, {0x4900}},  // NLoff Shift-Keypad PgUp
    {"\x1b[57421;5u"s, {0x8400}},  // NLoff Ctrl-Keypad PgUp
    {"\x1b[57421;3u"s, {0x9900}},  // NLoff Alt-Keypad PgUp
    {"\x1b[57426u"s, {0x5300}},  // NLoff Keypad Del
    {"\x1b[57426;2u"s, {0x5300}},  // NLoff Shift-Keypad Del
    {"\x1b[57426;5u"s, {0x9300}},  // NLoff Ctrl-Keypad Del
    {"\x1b[57426;3u"s, {0xA300}},  // NLoff Alt-Keypad Del
    {"/"s, {0x352F}},  // NLoff Keypad /, NLoff Shift-Keypad /, NLon Keypad /, NLon Shift-Keypad /, '/'
    {"\x1b[57410;5u"s, {0x9500}},  // NLoff Ctrl-Keypad /
    {"\x1b[57410;3u"s, {0xA400}},  // NLoff Alt-Keypad /
    {"*"s, {0x092A}},  // NLoff Keypad *, NLoff Shift-Keypad *, NLon Keypad *, NLon Shift-Keypad *; what the main keyboard sends
    {"\x1b[57411;5u"s, {0x9600}},  // NLoff Ctrl-Keypad *
    {"\x1b[57411;3u"s, {0x3700}},  // NLoff Alt-Keypad *
    {"-"s, {0x0C2D}},  // NLoff Keypad -, NLoff Shift-Keypad -, NLon Keypad -, NLon Shift-Keypad -, '-'
    {"\x1b[57412;5u"s, {0x8E00}},  // NLoff Ctrl-Keypad -
    {"\x1b[57412;3u"s, {0x4A00}},  // NLoff Alt-Keypad -
    {"+"s, {0x0D2B}},  // NLoff Keypad +, NLoff Shift-Keypad +, NLon Keypad +, NLon Shift-Keypad +; what the main keyboard sends
    {"\x1b[57413;5u"s, {0x9000}},  // NLoff Ctrl-Keypad +
    {"\x1b[57413;3u"s, {0x4E00}},  // NLoff Alt-Keypad +
    {"\x1b[57414u"s, {0x1C0D}},  // NLoff Keypad Enter
    {"\x1b[57414;2u"s, {0x1C0D}},  // NLoff Shift-Keypad Enter
    {"\x1b[57414;5u"s, {0x1C0A}},  // NLoff Ctrl-Keypad Enter
    {"\x1b[57414;3u"s, {0xA600}},  // NLoff Alt-Keypad Enter
    {"0"s, {0x0B30}},  // NLon Keypad 0; what the main keyboard sends
    {"\x1b[57425;130u"s, {0x5200}},  // NLon Shift-Keypad 0
    {"\x1b[57399;133u"s, {0x9200}},  // NLon Ctrl-Keypad 0
    {"\x1b[57399;131u"s, {}},  // NLon Alt-Keypad 0
    {"1"s, {0x0231}},  // NLon Keypad 1, '1'
    {"\x1b[57424;130u"s, {0x4F00}},  // NLon Shift-Keypad 1
    {"\x1b[57400;133u"s, {0x7500}},  // NLon Ctrl-Keypad 1
    {"\x1b[57400;131u"s, {}},  // NLon Alt-Keypad 1
    {"2"s, {0x0332}},  // NLon Keypad 2; what the main keyboard sends
    {"\x1b[57420;130u"s, {0x5000}},  // NLon Shift-Keypad 2
    {"\x1b[57401;133u"s, {0x9100}},  // NLon Ctrl-Keypad 2
    {"\x1b[57401;131u"s, {}},  // NLon Alt-Keypad 2
    {"3"s, {0x0433}},  // NLon Keypad 3; what the main keyboard sends
    {"\x1b[57422;130u"s, {0x5100}},  // NLon Shift-Keypad 3
    {"\x1b[57402;133u"s, {0x7600}},  // NLon Ctrl-Keypad 3
    {"\x1b[57402;131u"s, {}},  // NLon Alt-Keypad 3
    {"4"s, {0x0534}},  // NLon Keypad 4; what the main keyboard sends
    {"\x1b[57417;130u"s, {0x4B00}},  // NLon Shift-Keypad 4
    {"\x1b[57403;133u"s, {0x7300}},  // NLon Ctrl-Keypad 4
    {"\x1b[57403;131u"s, {}},  // NLon Alt-Keypad 4
    {"5"s, {0x0635}},  // NLon Keypad 5; what the main keyboard sends
    {"\x1b[1;130E"s, {0x4C00}},  // NLon Shift-Keypad 5
    {"\x1b[57404;133u"s, {0x8F00}},  // NLon Ctrl-Keypad 5
    {"\x1b[57404;131u"s, {}},  // NLon Alt-Keypad 5
    {"6"s, {0x0736}},  // NLon Keypad 6; what the main keyboard sends
    {"\x1b[57418;130u"s, {0x4D00}},  // NLon Shift-Keypad 6
    {"\x1b[57405;133u"s, {0x7400}},  // NLon Ctrl-Keypad 6
    {"\x1b[57405;131u"s, {}},  // NLon Alt-Keypad 6
    {"7"s, {0x0837}},  // NLon Keypad 7; what the main keyboard sends
    {"\x1b[57423;130u"s, {0x4700}},  // NLon Shift-Keypad 7
    {"\x1b[57406;133u"s, {0x7700}},  // NLon Ctrl-Keypad 7
    {"\x1b[57406;131u"s, {}},  // NLon Alt-Keypad 7
    {"8"s, {0x0938}},  // NLon Keypad 8; what the main keyboard sends
    {"\x1b[57419;130u"s, {0x4800}},  // NLon Shift-Keypad 8
    {"\x1b[57407;133u"s, {0x8D00}},  // NLon Ctrl-Keypad 8
    {"\x1b[57407;131u"s, {}},  // NLon Alt-Keypad 8
    {"9"s, {0x0A39}},  // NLon Keypad 9; what the main keyboard sends
    {"\x1b[57421;130u"s, {0x4900}},  // NLon Shift-Keypad 9
    {"\x1b[57408;133u"s, {0x8400}},  // NLon Ctrl-Keypad 9
    {"\x1b[57408;131u"s, {}},  // NLon Alt-Keypad 9
    {"."s, {0x342E}},  // NLon Keypad ., '.'
    {"\x1b[57426;130u"s, {0x5300}},  // NLon Shift-Keypad .
    {"\x1b[57409;133u"s, {0x9300}},  // NLon Ctrl-Keypad .
    {"\x1b[57409;131u"s, {}},  // NLon Alt-Keypad .
    {"\x1b[57410;133u"s, {0x9500}},  // NLon Ctrl-Keypad /
    {"\x1b[57410;131u"s, {0xA400}},  // NLon Alt-Keypad /
    {"\x1b[57411;133u"s, {0x9600}},  // NLon Ctrl-Keypad *
    {"\x1b[57411;131u"s, {0x3700}},  // NLon Alt-Keypad *
    {"\x1b[57412;133u"s, {0x8E00}},  // NLon Ctrl-Keypad -
    {"\x1b[57412;131u"s, {0x4A00}},  // NLon Alt-Keypad -
    {"\x1b[57413;133u"s, {0x9000}},  // NLon Ctrl-Keypad +
    {"\x1b[57413;131u"s, {0x4E00}},  // NLon Alt-Keypad +
    {"\x1b[57414;129u"s, {0x1C0D}},  // NLon Keypad Enter
    {"\x1b[57414;130u"s, {0x1C0D}},  // NLon Shift-Keypad Enter
    {"\x1b[57414;133u"s, {0x1C0A}},  // NLon Ctrl-Keypad Enter
    {"\x1b[57414;131u"s, {0xA600}},  // NLon Alt-Keypad Enter
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x1b[97;5u"s, {0x1E01}},  // Ctrl-A
    {"\x1b[114;5u"s, {0x1312}},  // Ctrl-R
    {"\x1b[116;5u"s, {0x1414}},  // Ctrl-T
    {"\x1b[121;5u"s, {0x1519}},  // Ctrl-Y
    {"\x1b[117;5u"s, {0x1615}},  // Ctrl-U
    {"\x1b[106;5u"s, {0x240A}},  // Ctrl-J; told from Ctrl-Enter: Ctrl-J's own code
    {"\x1b[92;5u"s, {0x2B1C}},  // Ctrl-Backslash
    {"\x1b[93;5u"s, {0x1B1D}},  // Ctrl-]
    {"\x1b[32;5u"s, {0x3920}},  // Ctrl-Space
    {"\x1b[97;3u"s, {0x1E00}},  // Alt-A
    {"\x1b[49;3u"s, {0x7800}},  // Alt-1
    {"\x1b[46;3u"s, {0x3400}},  // Alt-.
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b[27;3u"s, {0x0100}},  // Alt-Esc
}};

// mlterm 3.9.0, TERM=mlterm.
const Recorded kMlterm = {"mlterm", "mlterm", '\x7f', "\x1b[>24;279;0c\x1b[?63;1;2;3;4;6;7;15;18;22;29c", {
    {"\x1b"s, {0x011B}},  // Esc
    {"\x0d"s, {0x1C0D}},  // Enter, NLoff Keypad Enter, NLon Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab
    {"\x7f"s, {0x0E08}},  // Backspace, NLon Ctrl-Keypad 8
    {"\x1bOP"s, {0x3B00}},  // F1
    {"\x1bOQ"s, {0x3C00}},  // F2
    {"\x1bOR"s, {0x3D00}},  // F3
    {"\x1bOS"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[23~"s, {0x8500}},  // F11
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1bOH"s, {0x4700}},  // Home
    {"\x1bOA"s, {0x4800}},  // Up
    {"\x1b[5~"s, {0x4900}},  // PgUp
    {"\x1bOD"s, {0x4B00}},  // Left
    {"\x1bOC"s, {0x4D00}},  // Right
    {"\x1bOF"s, {0x4F00}},  // End
    {"\x1bOB"s, {0x5000}},  // Down
    {"\x1b[6~"s, {0x5100}},  // PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins
    {"\x1b[3~"s, {0x5300}},  // Del
    {"\x1b[13;2u"s, {0x1C0D}},  // Shift-Enter, NLoff Shift-Keypad Enter, NLon Shift-Keypad Enter
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x1b[8;2u"s, {0x0E08}},  // Shift-Backspace
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[21;2~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home, NLon Shift-Keypad 7
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up, NLon Shift-Keypad 8
    {"\x1b[1;2D"s, {0x4B00}},  // Shift-Left, NLon Shift-Keypad 4
    {"\x1b[1;2C"s, {0x4D00}},  // Shift-Right, NLon Shift-Keypad 6
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End, NLon Shift-Keypad 1
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down, NLon Shift-Keypad 2
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del
    {"\x1b[27;2u"s, {0x011B}},  // Shift-Esc
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x1b[13;5u"s, {0x1C0A}},  // Ctrl-Enter, NLoff Ctrl-Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x1b[9;5u"s, {0x9400}},  // Ctrl-Tab
    {"\x1b[8;5u"s, {0x0E7F}},  // Ctrl-Backspace
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5H"s, {0x7700}},  // Ctrl-Home
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up
    {"\x1b[5;5~"s, {0x8400}},  // Ctrl-PgUp
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down
    {"\x1b[6;5~"s, {0x7600}},  // Ctrl-PgDn
    {"\x1b[2;5~"s, {0x9200}},  // Ctrl-Ins
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del
    {"\x1b[27;5u"s, {0x011B}},  // Ctrl-Esc, NLon Ctrl-Keypad 3
    {"\x1b[13;3u"s, {0x1C00}},  // Alt-Enter, NLoff Alt-Keypad Enter, NLon Alt-Keypad Enter
    {"\x1b[9;3u"s, {0xA500}},  // Alt-Tab
    {"\x1b[8;3u"s, {0x0E00}},  // Alt-Backspace
    {"\x1b[1;3P"s, {0x6800}},  // Alt-F1
    {"\x1b[1;3Q"s, {0x6900}},  // Alt-F2
    {"\x1b[1;3R"s, {0x6A00}},  // Alt-F3
    {"\x1b[1;3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[23;3~"s, {0x8B00}},  // Alt-F11
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[1;3H"s, {0x9700}},  // Alt-Home
    {"\x1b[1;3A"s, {0x9800}},  // Alt-Up
    {"\x1b[5;3~"s, {0x9900}},  // Alt-PgUp
    {"\x1b[1;3D"s, {0x9B00}},  // Alt-Left
    {"\x1b[1;3C"s, {0x9D00}},  // Alt-Right
    {"\x1b[1;3F"s, {0x9F00}},  // Alt-End
    {"\x1b[1;3B"s, {0xA000}},  // Alt-Down
    {"\x1b[6;3~"s, {0xA100}},  // Alt-PgDn
    {"\x1b[2;3~"s, {0xA200}},  // Alt-Ins
    {"\x1b[3;3~"s, {0xA300}},  // Alt-Del
    {"\x1bOp"s, {0x5200}},  // NLoff Keypad Ins
    {"\x1bO0;2p"s, {0x5200}},  // NLoff Shift-Keypad Ins
    {"\x1bO0;5p"s, {0x9200}},  // NLoff Ctrl-Keypad Ins
    {"\x1bO0;3p"s, {0xA200}},  // NLoff Alt-Keypad Ins
    {"\x1bOq"s, {0x4F00}},  // NLoff Keypad End
    {"\x1bO0;2q"s, {0x4F00}},  // NLoff Shift-Keypad End
    {"\x1bO0;5q"s, {0x7500}},  // NLoff Ctrl-Keypad End
    {"\x1bO0;3q"s, {0x9F00}},  // NLoff Alt-Keypad End
    {"\x1bOr"s, {0x5000}},  // NLoff Keypad Down
    {"\x1bO0;2r"s, {0x5000}},  // NLoff Shift-Keypad Down
    {"\x1bO0;5r"s, {0x9100}},  // NLoff Ctrl-Keypad Down
    {"\x1bO0;3r"s, {0xA000}},  // NLoff Alt-Keypad Down
    {"\x1bOs"s, {0x5100}},  // NLoff Keypad PgDn
    {"\x1bO0;2s"s, {0x5100}},  // NLoff Shift-Keypad PgDn
    {"\x1bO0;5s"s, {0x7600}},  // NLoff Ctrl-Keypad PgDn
    {"\x1bO0;3s"s, {0xA100}},  // NLoff Alt-Keypad PgDn
    {"\x1bOt"s, {0x4B00}},  // NLoff Keypad Left
    {"\x1bO0;2t"s, {0x4B00}},  // NLoff Shift-Keypad Left
    {"\x1bO0;5t"s, {0x7300}},  // NLoff Ctrl-Keypad Left
    {"\x1bO0;3t"s, {0x9B00}},  // NLoff Alt-Keypad Left
    {"\x1bOu"s, {0x4C00}},  // NLoff Keypad Keypad 5
    {"\x1bO0;2u"s, {0x4C00}},  // NLoff Shift-Keypad Keypad 5
    {"\x1bO0;5u"s, {0x8F00}},  // NLoff Ctrl-Keypad Keypad 5
    {"\x1bO0;3u"s, {}},  // NLoff Alt-Keypad Keypad 5
    {"\x1bOv"s, {0x4D00}},  // NLoff Keypad Right
    {"\x1bO0;2v"s, {0x4D00}},  // NLoff Shift-Keypad Right
    {"\x1bO0;5v"s, {0x7400}},  // NLoff Ctrl-Keypad Right
    {"\x1bO0;3v"s, {0x9D00}},  // NLoff Alt-Keypad Right
    {"\x1bOw"s, {0x4700}},  // NLoff Keypad Home
    {"\x1bO0;2w"s, {0x4700}},  // NLoff Shift-Keypad Home
    {"\x1bO0;5w"s, {0x7700}},  // NLoff Ctrl-Keypad Home
    {"\x1bO0;3w"s, {0x9700}},  // NLoff Alt-Keypad Home
    {"\x1bOx"s, {0x4800}},  // NLoff Keypad Up
    {"\x1bO0;2x"s, {0x4800}},  // NLoff Shift-Keypad Up
    {"\x1bO0;5x"s, {0x8D00}},  // NLoff Ctrl-Keypad Up
    {"\x1bO0;3x"s, {0x9800}},  // NLoff Alt-Keypad Up
    {"\x1bOy"s, {0x4900}},  // NLoff Keypad PgUp
    {"\x1bO0;2y"s, {0x4900}},  // NLoff Shift-Keypad PgUp
    {"\x1bO0;5y"s, {0x8400}},  // NLoff Ctrl-Keypad PgUp
    {"\x1bO0;3y"s, {0x9900}},  // NLoff Alt-Keypad PgUp
    {"\x1bOn"s, {0x5300}},  // NLoff Keypad Del
    {"\x1bO0;2n"s, {0x5300}},  // NLoff Shift-Keypad Del
    {"\x1bO0;5n"s, {0x9300}},  // NLoff Ctrl-Keypad Del
    {"\x1bO0;3n"s, {0xA300}},  // NLoff Alt-Keypad Del
    {"\x1bOo"s, {0x352F}},  // NLoff Keypad /
    {"\x1bO0;2o"s, {0x352F}},  // NLoff Shift-Keypad /
    {"\x1bO0;5o"s, {0x9500}},  // NLoff Ctrl-Keypad /
    {"\x1bO0;3o"s, {0xA400}},  // NLoff Alt-Keypad /
    {"\x1bOj"s, {0x372A}},  // NLoff Keypad *
    {"\x1bO0;2j"s, {0x372A}},  // NLoff Shift-Keypad *
    {"\x1bO0;5j"s, {0x9600}},  // NLoff Ctrl-Keypad *
    {"\x1bO0;3j"s, {0x3700}},  // NLoff Alt-Keypad *
    {"\x1bOm"s, {0x4A2D}},  // NLoff Keypad -
    {"\x1bO0;2m"s, {0x4A2D}},  // NLoff Shift-Keypad -
    {"\x1bO0;5m"s, {0x8E00}},  // NLoff Ctrl-Keypad -
    {"\x1bO0;3m"s, {0x4A00}},  // NLoff Alt-Keypad -
    {"\x1bOk"s, {0x4E2B}},  // NLoff Keypad +
    {"\x1bO0;2k"s, {0x4E2B}},  // NLoff Shift-Keypad +
    {"\x1bO0;5k"s, {0x9000}},  // NLoff Ctrl-Keypad +
    {"\x1bO0;3k"s, {0x4E00}},  // NLoff Alt-Keypad +
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Ctrl-Keypad 0; what the main keyboard sends
    {"\x1b[2;2~"s, {0x5200}},  // NLon Shift-Keypad 0
    {"\xc2\xb0"s, {0x00F8}},  // NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, '1'
    {"\xc2\xb1"s, {0x00F1}},  // NLon Alt-Keypad 1; what the main keyboard sends
    {"2"s, {0x0332}},  // NLon Keypad 2; what the main keyboard sends
    {"\x1b[0;5u"s, {}},  // NLon Ctrl-Keypad 2; what the main keyboard sends
    {"\xc2\xb2"s, {0x00FD}},  // NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3; what the main keyboard sends
    {"\x1b[6;2~"s, {0x5100}},  // NLon Shift-Keypad 3
    {"\xc2\xb3"s, {}},  // NLon Alt-Keypad 3
    {"4"s, {0x0534}},  // NLon Keypad 4; what the main keyboard sends
    {"\x1b[28;5u"s, {}},  // NLon Ctrl-Keypad 4; what the main keyboard sends
    {"\xc2\xb4"s, {}},  // NLon Alt-Keypad 4
    {"5"s, {0x0635}},  // NLon Keypad 5; what the main keyboard sends
    {"\x1b[1;2E"s, {0x4C00}},  // NLon Shift-Keypad 5
    {"\x1b[29;5u"s, {}},  // NLon Ctrl-Keypad 5; what the main keyboard sends
    {"\xc2\xb5"s, {0x00E6}},  // NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6; what the main keyboard sends
    {"\x1b[30;5u"s, {}},  // NLon Ctrl-Keypad 6; what the main keyboard sends
    {"\xc2\xb6"s, {0x0014}},  // NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7; what the main keyboard sends
    {"\x1b[31;5u"s, {}},  // NLon Ctrl-Keypad 7; what the main keyboard sends
    {"\xc2\xb7"s, {0x00FA}},  // NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8; what the main keyboard sends
    {"\xc2\xb8"s, {}},  // NLon Alt-Keypad 8
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9; what the main keyboard sends
    {"\x1b[5;2~"s, {0x4900}},  // NLon Shift-Keypad 9
    {"\xc2\xb9"s, {}},  // NLon Alt-Keypad 9
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., '.'
    {"\xc2\xae"s, {}},  // NLon Alt-Keypad .
    {"/"s, {0x352F}},  // NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /, '/'
    {"\xc2\xaf"s, {}},  // NLon Alt-Keypad /; what the main keyboard sends
    {"*"s, {0x092A}},  // NLon Keypad *, NLon Shift-Keypad *, NLon Ctrl-Keypad *; what the main keyboard sends
    {"\xc2\xaa"s, {0x00A6}},  // NLon Alt-Keypad *; what the main keyboard sends
    {"-"s, {0x0C2D}},  // NLon Keypad -, NLon Shift-Keypad -, NLon Ctrl-Keypad -, '-'
    {"\xc2\xad"s, {}},  // NLon Alt-Keypad -; what the main keyboard sends
    {"+"s, {0x0D2B}},  // NLon Keypad +, NLon Shift-Keypad +, NLon Ctrl-Keypad +; what the main keyboard sends
    {"\xc2\xab"s, {0x00AE}},  // NLon Alt-Keypad +; what the main keyboard sends
    {"\x1b[65;2u"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1c"s, {0x2B1C}},  // Ctrl-Backslash
    {"\x1d"s, {0x1B1D}},  // Ctrl-]
    {"\x00"s, {0x0300}},  // Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b[97;3u"s, {0x1E00}},  // Alt-A
    {"\x1b[49;3u"s, {0x7800}},  // Alt-1
    {"\x1b[46;3u"s, {0x3400}},  // Alt-.
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b[27;3u"s, {0x0100}},  // Alt-Esc
}};

// st 0.9, TERM=st-256color.
const Recorded kSt = {"st", "st-256color", '\x7f', "\x1b[?6c", {
    {"\x1b"s, {0x011B}},  // Esc, Shift-Esc, Ctrl-Esc, NLon Ctrl-Keypad 3
    {"\x0d"s, {0x1C0D}},  // Enter, Shift-Enter, Ctrl-Enter, NLoff Keypad Enter, NLoff Shift-Keypad Enter, NLoff Ctrl-Keypad Enter, NLon Keypad Enter, NLon Shift-Keypad Enter, NLon Ctrl-Keypad Enter
    {"\x09"s, {0x0F09}},  // Tab, Ctrl-Tab
    {"\x7f"s, {0x0E08}},  // Backspace, NLon Ctrl-Keypad 8
    {"\x1bOP"s, {0x3B00}},  // F1
    {"\x1bOQ"s, {0x3C00}},  // F2
    {"\x1bOR"s, {0x3D00}},  // F3
    {"\x1bOS"s, {0x3E00}},  // F4
    {"\x1b[15~"s, {0x3F00}},  // F5
    {"\x1b[17~"s, {0x4000}},  // F6
    {"\x1b[18~"s, {0x4100}},  // F7
    {"\x1b[19~"s, {0x4200}},  // F8
    {"\x1b[20~"s, {0x4300}},  // F9
    {"\x1b[21~"s, {0x4400}},  // F10
    {"\x1b[23~"s, {0x8500}},  // F11
    {"\x1b[24~"s, {0x8600}},  // F12
    {"\x1b[1~"s, {0x4700}},  // Home, Ctrl-Home, Alt-Home, NLoff Keypad Home, NLoff Ctrl-Keypad Home, NLoff Alt-Keypad Home
    {"\x1bOA"s, {0x4800}},  // Up
    {"\x1b[5~"s, {0x4900}},  // PgUp, Alt-PgUp, NLoff Keypad PgUp, NLoff Ctrl-Keypad PgUp, NLoff Alt-Keypad PgUp
    {"\x1bOD"s, {0x4B00}},  // Left
    {"\x1bOC"s, {0x4D00}},  // Right
    {"\x1b[4~"s, {0x4F00}},  // End, Alt-End, NLoff Keypad End, NLoff Alt-Keypad End
    {"\x1bOB"s, {0x5000}},  // Down
    {"\x1b[6~"s, {0x5100}},  // PgDn, Alt-PgDn, NLoff Keypad PgDn, NLoff Ctrl-Keypad PgDn, NLoff Alt-Keypad PgDn
    {"\x1b[2~"s, {0x5200}},  // Ins, Alt-Ins, NLoff Keypad Ins, NLoff Alt-Keypad Ins
    {"\x1b[3~"s, {0x5300}},  // Del, Alt-Del, NLoff Keypad Del, NLoff Alt-Keypad Del
    {"\x1b[Z"s, {0x0F00}},  // Shift-Tab
    {"\x08"s, {0x0E7F}},  // Shift-Backspace, Ctrl-Backspace
    {"\x1b[1;2P"s, {0x5400}},  // Shift-F1
    {"\x1b[1;2Q"s, {0x5500}},  // Shift-F2
    {"\x1b[1;2R"s, {0x5600}},  // Shift-F3
    {"\x1b[1;2S"s, {0x5700}},  // Shift-F4
    {"\x1b[15;2~"s, {0x5800}},  // Shift-F5
    {"\x1b[17;2~"s, {0x5900}},  // Shift-F6
    {"\x1b[18;2~"s, {0x5A00}},  // Shift-F7
    {"\x1b[19;2~"s, {0x5B00}},  // Shift-F8
    {"\x1b[20;2~"s, {0x5C00}},  // Shift-F9
    {"\x1b[21;2~"s, {0x5D00}},  // Shift-F10
    {"\x1b[23;2~"s, {0x8700}},  // Shift-F11
    {"\x1b[24;2~"s, {0x8800}},  // Shift-F12
    {"\x1b[1;2H"s, {0x4700}},  // Shift-Home, NLoff Shift-Keypad Home, NLon Shift-Keypad 7
    {"\x1b[1;2A"s, {0x4800}},  // Shift-Up
    {"\x1b[5;2~"s, {0x4900}},  // Shift-PgUp, NLoff Shift-Keypad PgUp, NLon Shift-Keypad 9
    {"\x1b[1;2D"s, {0x4B00}},  // Shift-Left
    {"\x1b[1;2C"s, {0x4D00}},  // Shift-Right
    {"\x1b[1;2F"s, {0x4F00}},  // Shift-End, NLoff Shift-Keypad End, NLon Shift-Keypad 1
    {"\x1b[1;2B"s, {0x5000}},  // Shift-Down
    {"\x1b[6;2~"s, {0x5100}},  // Shift-PgDn, NLoff Shift-Keypad PgDn, NLon Shift-Keypad 3
    {"\x1b[3;2~"s, {0x5300}},  // Shift-Del, NLoff Shift-Keypad Del, NLon Shift-Keypad .
    {"a"s, {0x1E61}},  // 'a', 'a', 'a', 'a'
    {"\x1b[1;5P"s, {0x5E00}},  // Ctrl-F1
    {"\x1b[1;5Q"s, {0x5F00}},  // Ctrl-F2
    {"\x1b[1;5R"s, {0x6000}},  // Ctrl-F3
    {"\x1b[1;5S"s, {0x6100}},  // Ctrl-F4
    {"\x1b[15;5~"s, {0x6200}},  // Ctrl-F5
    {"\x1b[17;5~"s, {0x6300}},  // Ctrl-F6
    {"\x1b[18;5~"s, {0x6400}},  // Ctrl-F7
    {"\x1b[19;5~"s, {0x6500}},  // Ctrl-F8
    {"\x1b[20;5~"s, {0x6600}},  // Ctrl-F9
    {"\x1b[21;5~"s, {0x6700}},  // Ctrl-F10
    {"\x1b[23;5~"s, {0x8900}},  // Ctrl-F11
    {"\x1b[24;5~"s, {0x8A00}},  // Ctrl-F12
    {"\x1b[1;5A"s, {0x8D00}},  // Ctrl-Up
    {"\x1b[5;5~"s, {0x8400}},  // Ctrl-PgUp
    {"\x1b[1;5D"s, {0x7300}},  // Ctrl-Left
    {"\x1b[1;5C"s, {0x7400}},  // Ctrl-Right
    {"\x1b[1;5F"s, {0x7500}},  // Ctrl-End, NLoff Ctrl-Keypad End
    {"\x1b[1;5B"s, {0x9100}},  // Ctrl-Down
    {"\x1b[6;5~"s, {0x7600}},  // Ctrl-PgDn
    {"\x1b[2;5~"s, {0x9200}},  // Ctrl-Ins, NLoff Ctrl-Keypad Ins
    {"\x1b[3;5~"s, {0x9300}},  // Ctrl-Del, NLoff Ctrl-Keypad Del
    {"\x1b\x0d"s, {0x1C00}},  // Alt-Enter, NLoff Alt-Keypad Enter, NLon Alt-Keypad Enter
    {"\x1b\x09"s, {0xA500}},  // Alt-Tab
    {"\x1b\x7f"s, {0x0E00}},  // Alt-Backspace
    {"\x1b[1;3P"s, {0x6800}},  // Alt-F1
    {"\x1b[1;3Q"s, {0x6900}},  // Alt-F2
    {"\x1b[1;3R"s, {0x6A00}},  // Alt-F3
    {"\x1b[1;3S"s, {0x6B00}},  // Alt-F4
    {"\x1b[15;3~"s, {0x6C00}},  // Alt-F5
    {"\x1b[17;3~"s, {0x6D00}},  // Alt-F6
    {"\x1b[18;3~"s, {0x6E00}},  // Alt-F7
    {"\x1b[19;3~"s, {0x6F00}},  // Alt-F8
    {"\x1b[20;3~"s, {0x7000}},  // Alt-F9
    {"\x1b[21;3~"s, {0x7100}},  // Alt-F10
    {"\x1b[23;3~"s, {0x8B00}},  // Alt-F11
    {"\x1b[24;3~"s, {0x8C00}},  // Alt-F12
    {"\x1b[1;3A"s, {0x9800}},  // Alt-Up
    {"\x1b[1;3D"s, {0x9B00}},  // Alt-Left
    {"\x1b[1;3C"s, {0x9D00}},  // Alt-Right
    {"\x1b[1;3B"s, {0xA000}},  // Alt-Down
    {"\x1b[2;2~"s, {0x5200}},  // NLoff Shift-Keypad Ins, NLon Shift-Keypad 0
    {"\x1bOr"s, {0x5000}},  // NLoff Keypad Down, NLoff Shift-Keypad Down, NLoff Ctrl-Keypad Down, NLoff Alt-Keypad Down, NLon Shift-Keypad 2
    {"\x1bOt"s, {0x4B00}},  // NLoff Keypad Left, NLoff Shift-Keypad Left, NLoff Ctrl-Keypad Left, NLoff Alt-Keypad Left, NLon Shift-Keypad 4
    {"\x1b[E"s, {0x4C00}},  // NLoff Keypad Keypad 5, NLoff Shift-Keypad Keypad 5, NLoff Ctrl-Keypad Keypad 5, NLoff Alt-Keypad Keypad 5, NLon Shift-Keypad 5
    {"\x1bOv"s, {0x4D00}},  // NLoff Keypad Right, NLoff Shift-Keypad Right, NLoff Ctrl-Keypad Right, NLoff Alt-Keypad Right, NLon Shift-Keypad 6
    {"\x1bOx"s, {0x4800}},  // NLoff Keypad Up, NLoff Shift-Keypad Up, NLoff Ctrl-Keypad Up, NLoff Alt-Keypad Up, NLon Shift-Keypad 8
    {"/"s, {0x352F}},  // NLoff Keypad /, NLoff Shift-Keypad /, NLoff Ctrl-Keypad /, NLon Keypad /, NLon Shift-Keypad /, NLon Ctrl-Keypad /, '/'
    {"\x1b/"s, {0x3500}},  // NLoff Alt-Keypad /, NLon Alt-Keypad /; what the main keyboard sends
    {"*"s, {0x092A}},  // NLoff Keypad *, NLoff Shift-Keypad *, NLoff Ctrl-Keypad *, NLon Keypad *, NLon Shift-Keypad *, NLon Ctrl-Keypad *; what the main keyboard sends
    {"\x1b*"s, {0x7F00}},  // NLoff Alt-Keypad *, NLon Alt-Keypad *; what the main keyboard sends
    {"-"s, {0x0C2D}},  // NLoff Keypad -, NLoff Shift-Keypad -, NLoff Ctrl-Keypad -, NLon Keypad -, NLon Shift-Keypad -, NLon Ctrl-Keypad -, '-'
    {"\x1b-"s, {0x8200}},  // NLoff Alt-Keypad -, NLon Alt-Keypad -; what the main keyboard sends
    {"+"s, {0x0D2B}},  // NLoff Keypad +, NLoff Shift-Keypad +, NLoff Ctrl-Keypad +, NLon Keypad +, NLon Shift-Keypad +, NLon Ctrl-Keypad +; what the main keyboard sends
    {"\x1b+"s, {0x8300}},  // NLoff Alt-Keypad +, NLon Alt-Keypad +; what the main keyboard sends
    {"0"s, {0x0B30}},  // NLon Keypad 0, NLon Ctrl-Keypad 0; what the main keyboard sends
    {"\x1b" "0"s, {0x8100}},  // NLon Alt-Keypad 0; what the main keyboard sends
    {"1"s, {0x0231}},  // NLon Keypad 1, NLon Ctrl-Keypad 1, '1'
    {"\x1b" "1"s, {0x7800}},  // NLon Alt-Keypad 1, Alt-1
    {"2"s, {0x0332}},  // NLon Keypad 2; what the main keyboard sends
    {"\x00"s, {0x0300}},  // NLon Ctrl-Keypad 2, Ctrl-Space; NUL, Ctrl-@'s code
    {"\x1b" "2"s, {0x7900}},  // NLon Alt-Keypad 2; what the main keyboard sends
    {"3"s, {0x0433}},  // NLon Keypad 3; what the main keyboard sends
    {"\x1b" "3"s, {0x7A00}},  // NLon Alt-Keypad 3; what the main keyboard sends
    {"4"s, {0x0534}},  // NLon Keypad 4; what the main keyboard sends
    {"\x1c"s, {0x2B1C}},  // NLon Ctrl-Keypad 4, Ctrl-Backslash
    {"\x1b" "4"s, {0x7B00}},  // NLon Alt-Keypad 4; what the main keyboard sends
    {"5"s, {0x0635}},  // NLon Keypad 5; what the main keyboard sends
    {"\x1d"s, {0x1B1D}},  // NLon Ctrl-Keypad 5, Ctrl-]
    {"\x1b" "5"s, {0x7C00}},  // NLon Alt-Keypad 5; what the main keyboard sends
    {"6"s, {0x0736}},  // NLon Keypad 6; what the main keyboard sends
    {"\x1e"s, {0x071E}},  // NLon Ctrl-Keypad 6; what the main keyboard sends
    {"\x1b" "6"s, {0x7D00}},  // NLon Alt-Keypad 6; what the main keyboard sends
    {"7"s, {0x0837}},  // NLon Keypad 7; what the main keyboard sends
    {"\x1f"s, {0x0C1F}},  // NLon Ctrl-Keypad 7; what the main keyboard sends
    {"\x1b" "7"s, {0x7E00}},  // NLon Alt-Keypad 7; what the main keyboard sends
    {"8"s, {0x0938}},  // NLon Keypad 8; what the main keyboard sends
    {"\x1b" "8"s, {0x7F00}},  // NLon Alt-Keypad 8; what the main keyboard sends
    {"9"s, {0x0A39}},  // NLon Keypad 9, NLon Ctrl-Keypad 9; what the main keyboard sends
    {"\x1b" "9"s, {0x8000}},  // NLon Alt-Keypad 9; what the main keyboard sends
    {"."s, {0x342E}},  // NLon Keypad ., NLon Ctrl-Keypad ., '.'
    {"\x1b."s, {0x3400}},  // NLon Alt-Keypad ., Alt-.
    {"A"s, {0x1E41}},  // 'A'
    {"z"s, {0x2C7A}},  // 'z'
    {"!"s, {0x0221}},  // '!'
    {" "s, {0x3920}},  // Space
    {"\x5c"s, {0x2B5C}},  // Backslash
    {"\x01"s, {0x1E01}},  // Ctrl-A
    {"\x12"s, {0x1312}},  // Ctrl-R
    {"\x14"s, {0x1414}},  // Ctrl-T
    {"\x19"s, {0x1519}},  // Ctrl-Y
    {"\x15"s, {0x1615}},  // Ctrl-U
    {"\x0a"s, {0x1C0A}},  // Ctrl-J
    {"\x1b" "a"s, {0x1E00}},  // Alt-A
    {"\xc3\xa9"s, {0x0082}},  // 'é'
    {"\xc3\xbc"s, {0x0081}},  // 'ü'
    {"\xc3\x9f"s, {0x00E1}},  // 'ß'
    {"\xc2\xa3"s, {0x009C}},  // '£'
    {"\xe2\x82\xac"s, {}},  // '€'
    {"\x1b\x1b"s, {0x011B, 0x011B}},  // Alt-Esc; two Esc, as if typed
}};

const Recorded* const kEmulators[] = {&kPterm, &kAlacritty, &kTerminology, &kZutty, &kQterminal, &kEterm, &kCoolRetroTerm, &kXterm, &kUrxvt, &kXfceTerminal, &kKonsole, &kKitty, &kMlterm, &kSt, };
// clang-format on

class RecordedKeys : public ::testing::TestWithParam<const Recorded*> {};

TEST_P(RecordedKeys, DecodeAsTheKeysPressed) {
  const Recorded& r = *GetParam();
  TermInfo info;
  std::string why;
  ASSERT_TRUE(load_terminfo(r.term, true, info, why)) << why;
  check_table(decoder_config_for(info, r.term, r.erase, kDefaultEscDelayMs), r.rows, r.replies);
}

INSTANTIATE_TEST_SUITE_P(Emulators, RecordedKeys, ::testing::ValuesIn(kEmulators),
                         [](const auto& param_info) {
                           std::string name = param_info.param->emulator;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) {
                               c = '_';
                             }
                           }
                           return name;
                         });

}  // namespace
}  // namespace textwin::platform
