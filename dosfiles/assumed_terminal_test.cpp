// The family that an unknown TERM's name says, from the names the terminals
// set, and the line that tells the sysop.
#include "dosfiles/assumed_terminal.h"

#include <gtest/gtest.h>

namespace dosfiles {
namespace {

TEST(AssumedTerminal, TheFamilyTheNameSays) {
  const struct {
    const char* term;
    std::string_view family;
    int colours;
    std::string_view package;
  } cases[] = {
      {"xterm-kitty", "an xterm-like terminal", 16, "kitty-terminfo"},
      {"kitty", "an xterm-like terminal", 16, "ncurses-term"},
      {"kitty-direct", "an xterm-like terminal", 16, "ncurses-term"},
      {"xterm-ghostty", "an xterm-like terminal", 16, ""},
      {"ghostty", "an xterm-like terminal", 16, ""},
      {"foot", "an xterm-like terminal", 16, "foot-terminfo"},
      {"foot-extra", "an xterm-like terminal", 16, "foot-terminfo"},
      {"alacritty", "an xterm-like terminal", 16, "ncurses-term"},
      {"wezterm", "an xterm-like terminal", 16, ""},
      {"contour", "an xterm-like terminal", 16, ""},
      {"st", "an xterm-like terminal", 8, "ncurses-term"},
      {"st-256color", "an xterm-like terminal", 16, "ncurses-term"},
      {"stterm-256color", "an xterm-like terminal", 16, "ncurses-term"},
      {"tmux", "a tmux pane", 8, "ncurses-base"},
      {"tmux-256color", "a tmux pane", 16, "ncurses-base"},
      {"tmux-direct", "a tmux pane", 16, "ncurses-term"},
      {"screen", "a GNU screen window", 8, "ncurses-base"},
      {"screen-256color", "a GNU screen window", 16, "ncurses-base"},
      {"screen.xterm-256color", "a GNU screen window", 16, "ncurses-base"},
      {"rxvt-unicode", "an rxvt-like terminal", 8, "ncurses-base"},
      {"rxvt-unicode-256color", "an rxvt-like terminal", 16, "ncurses-base"},
      {"rxvt-88color", "an rxvt-like terminal", 16, "ncurses-term"},
      {"xterm", "an xterm-like terminal", 8, "ncurses-base"},
      {"xterm-256color", "an xterm-like terminal", 16, "ncurses-base"},
      {"xterm-direct", "an xterm-like terminal", 16, "ncurses-term"},
      {"konsole-256color", "an xterm-like terminal", 16, "ncurses-term"},
  };
  for (const auto& c : cases) {
    const std::optional<AssumedTerminal> assumed = assume_terminal(c.term);
    ASSERT_TRUE(assumed) << c.term;
    EXPECT_EQ(assumed->family, c.family) << c.term;
    EXPECT_EQ(assumed->colours, c.colours) << c.term;
    EXPECT_EQ(assumed->package, c.package) << c.term;
  }
}

// A name that says nothing, or only starts like a family's, is no family.
TEST(AssumedTerminal, ANameThatSaysNothingIsNone) {
  for (const char* term : {"foo", "no-such-terminal", "dumb", "vt100", "linux", "ansi", "stx", "kittycat",
                           "footer", "xtermish", "screenplay", "tmuxx", "256color", ""}) {
    EXPECT_FALSE(assume_terminal(term)) << term;
  }
}

TEST(AssumedTerminal, TheNoteNamesTheAssumptionAndWhereTheEntryIs) {
  EXPECT_EQ(assumption_note("xterm-kitty", *assume_terminal("xterm-kitty")),
            "TERM=xterm-kitty is not known to this machine's terminfo: drawn as an xterm-like terminal with "
            "16 colours; Debian's package kitty-terminfo has its exact entry");
  EXPECT_EQ(
      assumption_note("screen", *assume_terminal("screen")),
      "TERM=screen is not known to this machine's terminfo: drawn as a GNU screen window with 8 colours; "
      "Debian's package ncurses-base has its exact entry");
  EXPECT_EQ(assumption_note("wezterm", *assume_terminal("wezterm")),
            "TERM=wezterm is not known to this machine's terminfo: drawn as an xterm-like terminal with 16 "
            "colours; no Debian package has its exact entry: infocmp -x wezterm on the terminal's machine, "
            "then tic -x here, installs it");
}

}  // namespace
}  // namespace dosfiles
