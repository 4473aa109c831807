// Bracketed paste and mouse reporting: on where the terminal has them, by
// its terminfo entry or its name, never on the Linux console or a vt100;
// off again in the reverse order.
#include "textwin/terminal/input/input_caps.h"

#include <gtest/gtest.h>

#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/session/terminal_modes.h"

namespace textwin::platform {
namespace {

InputModes modes_of(const char* term) {
  TermInfo info;
  std::string why;
  EXPECT_TRUE(load_terminfo(term, true, info, why)) << why;
  return input_modes_for(term, info.input);
}

TEST(InputCaps, WhereTheTerminalHasThem) {
  struct Row {
    const char* term;
    bool paste, mouse;
  };
  const Row rows[] = {
      {"xterm-256color", true, true},
      {"xterm", true, true},
      {"tmux-256color", true, true},
      {"screen", true, true},
      {"screen.xterm-256color", true, true},
      {"rxvt-unicode-256color", true, true},  // by name: its entry has kmous only
      {"xterm-kitty", true, true},
      {"st-256color", true, true},
      {"mlterm", true, true},
      {"alacritty", true, true},
      {"putty", true, true},
      {"vte-256color", true, true},
      {"konsole", true, true},
      {"Eterm", false, true},  // kmous, and no bracketed paste
      {"linux", false, false},
      {"vt100", false, false},
      {"vt220", false, false},
  };
  for (const Row& r : rows) {
    const InputModes m = modes_of(r.term);
    EXPECT_EQ(m.bracketed_paste, r.paste) << r.term;
    EXPECT_EQ(m.mouse, r.mouse) << r.term;
  }
}

TEST(InputCaps, OnAndOffBytes) {
  const InputCaps none;
  const InputModes both{true, true};
  EXPECT_EQ(input_on_bytes(none, both), "\x1b[?2004h\x1b[?1000h\x1b[?1006h");
  EXPECT_EQ(input_off_bytes(none, both), "\x1b[?1006l\x1b[?1000l\x1b[?2004l");
  EXPECT_EQ(input_on_bytes(none, {false, true}), "\x1b[?1000h\x1b[?1006h");
  EXPECT_EQ(input_off_bytes(none, {true, false}), "\x1b[?2004l");
  EXPECT_EQ(input_on_bytes(none, {}), "");
  InputCaps entry;
  entry.paste_on = "\x1b[?2004;1h";
  entry.paste_off = "\x1b[?2004;1l";
  EXPECT_EQ(input_on_bytes(entry, {true, false}), entry.paste_on);
  EXPECT_EQ(input_off_bytes(entry, {true, false}), entry.paste_off);
}

// Switched on last when the program starts, off first when it leaves (or
// stops).
TEST(InputCaps, InTheModesOfTheWayInAndOut) {
  TermInfo info;
  std::string why;
  ASSERT_TRUE(load_terminfo("xterm-256color", true, info, why)) << why;
  TerminalModes modes;
  modes.input = input_modes_for("xterm-256color", info.input);
  const std::string enter = enter_bytes(info, modes);
  EXPECT_TRUE(enter.ends_with("\x1b[?2004h\x1b[?1000h\x1b[?1006h")) << enter.substr(1);
  const std::string leave = leave_bytes(info, modes);
  EXPECT_TRUE(leave.starts_with("\x1b[?1006l\x1b[?1000l\x1b[?2004l"));
  EXPECT_TRUE(leave.ends_with(info.rmcup));
  modes.input = {};
  EXPECT_EQ(enter_bytes(info, modes).find("\x1b[?2004"), std::string::npos);
  EXPECT_EQ(leave_bytes(info, modes).find("\x1b[?1000"), std::string::npos);
}

}  // namespace
}  // namespace textwin::platform
