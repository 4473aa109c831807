#include "textwin/terminal/entry/terminal_quirks.h"

#include <gtest/gtest.h>

namespace textwin::platform {
namespace {

TEST(TerminalQuirks, CursorShapesByDecscusrForTheFamiliesThatHonourIt) {
  for (const char* term :
       {"xterm", "xterm-256color", "xterm-kitty", "rxvt-unicode", "rxvt-unicode-256color", "mlterm",
        "mlterm-256color", "vte-256color", "gnome-256color", "konsole", "konsole-256color", "st",
        "st-256color", "stterm-256color", "tmux-256color", "foot", "foot-extra", "alacritty", "kitty"}) {
    EXPECT_TRUE(honours_decscusr(term, false)) << term;
  }
  // rxvt 2 and GNU screen drop it; "stx" is no st.
  for (const char* term : {"rxvt", "screen", "screen-256color", "linux", "vt100", "putty", "stx", "dumb"}) {
    EXPECT_FALSE(honours_decscusr(term, false)) << term;
  }
  EXPECT_TRUE(honours_decscusr("screen-256color", true)) << "tmux, with screen's TERM";
}

TEST(TerminalQuirks, DecscusrShapesAndTheUsersShapeBack) {
  TermInfo info;
  info.output.cnorm = "\x1b[?25h";
  use_decscusr(info);
  EXPECT_EQ(info.output.shape_underline, "\x1b[3 q");
  EXPECT_EQ(info.output.shape_block, "\x1b[1 q");
  EXPECT_EQ(info.cursor_reset, "\x1b[0 q\x1b[?25h");
}

// Inside tmux or GNU screen an entry of another terminal describes the one
// outside: its repeat and background colour erase are dropped.
TEST(TerminalQuirks, InsideAMultiplexerAnotherTerminalsEntryIsNotTrusted) {
  struct Case {
    const char* term;
    bool tmux, screen, another;
  };
  const Case cases[] = {
      {"xterm-256color", true, false, true},         {"xterm-256color", false, true, true},
      {"xterm-256color", false, false, false},       {"tmux-256color", true, false, false},
      {"screen-256color", true, false, false},       {"screen", false, true, false},
      {"screen.xterm-256color", false, true, false}, {"linux", true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(entry_of_another_terminal(c.term, c.tmux, c.screen), c.another)
        << c.term << " " << c.tmux << c.screen;
  }
  TermInfo info;
  info.output = ecma48_caps(16, true);
  distrust_repeat_and_bce(info);
  EXPECT_FALSE(info.output.rep);
  EXPECT_FALSE(info.output.bce);
  EXPECT_TRUE(info.output.ech);
  EXPECT_EQ(info.output.el, "\x1b[K");
}

TEST(TerminalQuirks, ModifyOtherKeysForAllButSt) {
  for (const char* term : {"xterm-256color", "tmux-256color", "screen", "rxvt-unicode", "mlterm", "vt100"}) {
    EXPECT_TRUE(takes_modify_other_keys(term)) << term;
  }
  for (const char* term : {"st", "st-256color", "stterm-256color"}) {
    EXPECT_FALSE(takes_modify_other_keys(term));
  }
}

// Who the terminal is matters only where it may be PuTTY, which answers
// DA2 and says TERM=xterm or another xterm name; a TERM that names its
// terminal is not asked (st complains of the query).
TEST(TerminalQuirks, OnlyAnXtermNameIsAskedWhoItIs) {
  for (const char* term : {"xterm", "xterm-256color", "xterm-color", "xterm-16color", "xterm-direct"}) {
    EXPECT_TRUE(asks_who_it_is(term)) << term;
  }
  for (const char* term :
       {"st", "st-256color", "stterm-256color", "xterm-kitty", "xterm-ghostty", "kitty", "alacritty", "foot",
        "tmux-256color", "screen", "screen.xterm-256color", "linux", "rxvt-unicode-256color", "vte-256color",
        "putty", "putty-256color", "xtermx", "vt100"}) {
    EXPECT_FALSE(asks_who_it_is(term)) << term;
  }
  for (const char* term : {"putty", "putty-256color", "putty-sco"}) {
    EXPECT_TRUE(names_putty(term)) << term;
  }
  for (const char* term : {"xterm", "xterm-256color", "puttyx", "kitty"}) {
    EXPECT_FALSE(names_putty(term)) << term;
  }
}

TEST(TerminalQuirks, LineFeedIsEnterInAlacrittyOnly) {
  for (const char* term : {"alacritty", "alacritty-direct"}) {
    EXPECT_TRUE(line_feed_is_enter(term)) << term;
  }
  for (const char* term : {"xterm-256color", "xterm", "tmux-256color", "alacrittyx", "rxvt-unicode"}) {
    EXPECT_FALSE(line_feed_is_enter(term)) << term;
  }
}

}  // namespace
}  // namespace textwin::platform
