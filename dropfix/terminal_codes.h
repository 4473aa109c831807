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
};

// Empty when the terminal on `fd` is unknown, or can neither clear its
// screen nor show colours.
std::optional<TerminalCodes> LoadTerminalCodes(int fd);

}  // namespace dropfix
