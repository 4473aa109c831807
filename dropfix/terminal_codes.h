// The byte strings the colour console sends to a terminal, taken from its
// terminfo entry once at start. Only this module touches terminfo.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace dropfix {

struct TerminalCodes {
  std::array<std::string, 16> color;  // by PC palette number, foreground only; empty without colours
  // Eight colours only: the intensity bit as bold, which only `reset` takes
  // away again. Empty where color holds all sixteen.
  std::string bold;
  std::string clear;  // blank screen, cursor home
  std::string reset;  // the terminal's own colours back
};

// The PC palette (0 black, 1 blue, 2 green, 3 cyan, 4 red, ...) against the
// ANSI order (0 black, 1 red, 2 green, 3 yellow, 4 blue, ...).
int AnsiColorOf(int pc_color);

// Empty when the terminal on `fd` is unknown, or can neither clear its
// screen nor show colours.
std::optional<TerminalCodes> LoadTerminalCodes(int fd);

}  // namespace dropfix
