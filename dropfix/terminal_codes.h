// The byte strings the colour console sends to a terminal, taken from its
// terminfo entry once at start. Only this module touches terminfo.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace dropfix {

struct TerminalCodes {
  // By PC palette number, foreground only (setaf takes the ANSI order,
  // dosfiles/pc_colours.h); empty without colours.
  std::array<std::string, 16> color;
  // Eight colours only: the intensity bit as bold, which only `reset` takes
  // away again. Empty where color holds all sixteen.
  std::string bold;
  std::string clear;  // blank screen, cursor home
  std::string reset;  // the terminal's own colours back
  // Where terminfo does not know TERM but its name says the family
  // (dosfiles/assumed_terminal.h): the line that says what was assumed.
  std::string assumption;
};

// The codes of the terminal on `fd` that `term` (TERM's value, null when
// unset) names. Empty when terminfo does not know it (and its name says no
// family), or it can neither clear its screen nor show colours.
std::optional<TerminalCodes> LoadTerminalCodes(int fd, const char* term);

// The codes of a terminal of the family, from what every one of them
// certainly has: SGR's colours (16 as 90 to 97 where it has them, else 8
// with bold), SGR 0 and the ANSI clear.
TerminalCodes AssumedTerminalCodes(int colours);

}  // namespace dropfix
