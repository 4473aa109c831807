// A terminal's description where this machine's terminfo has no entry for
// its TERM but the name says its family (dosfiles/assumed_terminal.h): the
// least that every terminal of the family certainly has. VT100's cursor
// moves and erases of the line and of the screen, SGR's attributes and
// colours (8, or 16 where the name says more), VT100 line drawing, the
// alternate screen and application keypad of xterm (which tmux, GNU screen,
// rxvt-unicode, st and the rest take), bracketed paste and mouse reports.
// No repeat, no erase of cells, no column move, no background colour
// erase: not every member has them. The keys decode as the family's
// (key_decoder.h's family_of), from the common forms.
#pragma once

#include <string>

#include "textwin/terminal/entry/terminfo.h"

namespace textwin::platform {

TermInfo built_in_entry(int colours, bool utf8);

// TERM's entry from terminfo, or else the built-in one of the family that
// its name says. False, with the one-line reason of load_terminfo in `why`,
// when neither. `note` is the line to say once the terminal is given back:
// what was assumed and where the exact entry is; empty for terminfo's own.
bool load_description(const std::string& term, bool utf8, TermInfo& info, std::string& why,
                      std::string& note);

}  // namespace textwin::platform
