// The cursor's moves on a terminal: from where its cursor stands, as far as
// the encoder knows, to a terminal cell, by the shortest of the moves the
// terminal offers (an address, a column, forward, back, down a row, home, a
// carriage return, or cells written again). Positions are terminal cells,
// row first, from 0. Pure: no I/O.
#pragma once

#include <string>

#include "textwin/terminal/output/output_caps.h"

namespace textwin::platform {

// Where the terminal's cursor stands.
struct TerminalCursor {
  int row = 0;
  int col = 0;
  bool known = false;
  bool at_margin = false;  // written into the last column: only cr or cup are reliable
};

// The shortest bytes that take the cursor from `from` to (row, col): empty
// when it stands there already. `rewrite`: bytes that, written from from's
// column on, show the cells up to col as they are and so step over them ("":
// none to offer).
std::string shortest_move(const OutputCaps& caps, const TerminalCursor& from, int row, int col,
                          const std::string& rewrite);

}  // namespace textwin::platform
