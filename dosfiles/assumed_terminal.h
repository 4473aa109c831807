// A TERM that this machine's terminfo does not know, but whose name says
// what kind of terminal it is: over ssh from kitty, foot, alacritty, WezTerm,
// ghostty, contour, st, tmux, GNU screen or rxvt-unicode to a server that
// has only the basic entries, TERM names a terminal whose entry is on the
// client alone. Both programs then draw with what every terminal of that
// family certainly has, and say so after the run. Pure: the name in, the
// assumption out, so that SKIMCFG's screen and Dropfix's colours agree.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dosfiles {

struct AssumedTerminal {
  // What the terminal is drawn as, in the sysop's words: "an xterm-like
  // terminal", "a tmux pane", "a GNU screen window", "an rxvt-like terminal".
  std::string_view family;
  // 16 where the name says more than eight (256color, direct, a terminal
  // that has 256), else 8 (the intensity then as bold).
  int colours = 8;
  // The Debian package that holds the exact entry; empty where none does.
  std::string_view package;
};

// Whether TERM is the name or the name and a suffix: "st" and
// "st-256color", not "stx". How every decision by TERM's name reads it.
bool names_terminal(std::string_view term, std::string_view name);

// The family that TERM's name says, none for a name that says nothing
// ("foo", "dumb", "vt100" and the other entries every machine has).
std::optional<AssumedTerminal> assume_terminal(std::string_view term);

// The line said after the run: "TERM=xterm-kitty is not known to this
// machine's terminfo: drawn as an xterm-like terminal with 16 colours;
// Debian's package kitty-terminfo has its exact entry".
std::string assumption_note(std::string_view term, const AssumedTerminal& assumed);

}  // namespace dosfiles
