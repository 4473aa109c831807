// The floor of a screen update's bytes on a terminal: what the terminal's
// declared commands allow, counted simply. Row by row, the cells from the
// first to the last that change are written as runs of equal cells, each
// as its glyphs or, where the terminal declares rep, a glyph and a repeat,
// whichever is shorter; a run of blanks that ends the row is an el where the
// erase leaves the same cells (no attribute, and bce or no colours); an SGR
// goes out only where the attribute changes, with only the parameters that
// change; each row's first change is reached by the shortest declared move
// (cursor_moves.h), and so is the cursor at the end, whose shape costs its
// strings where it changes. An update starts in the attribute of the cell
// under the cursor (as if made ready for typing); a screen shown on a
// cleared terminal starts from the terminal's own blanks and attributes.
// Glyphs are UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "textwin/platform/platform.h"
#include "textwin/terminal/output/output_caps.h"

namespace bench {

struct Screen {
  std::array<textwin::platform::CellWord, textwin::platform::kCellCount> cells{};
  textwin::platform::Cursor cursor;
};

// The bytes of showing `to` on a terminal that shows `from`, or (no from) on
// a terminal just cleared.
std::size_t floor_bytes(const textwin::platform::OutputCaps& caps, const std::optional<Screen>& from,
                        const Screen& to);

}  // namespace bench
