// What a screen of any size is to show at one present: a rectangle of cells
// (at most the 80 x 25 of the screen) placed somewhere on it, and the cursor
// with its shape. The view (canvas_view.h) makes frames; a back end's
// encoder sends them. Frame positions are row first, counted from the
// frame's top-left cell; terminal positions from the terminal's.
#pragma once

#include <array>
#include <cstdint>

#include "textwin/platform/platform.h"

namespace textwin::platform {

// What the PC's scan-line cursor becomes. A shape whose start line has bit 4
// or 5 set is hidden (as the video BIOS treats it); a visible one starting in
// the upper half of the 8-line cell (lines 0-3: the large cursor 1-7, also
// 1-12 and 0-10) is a block, any other an underline (the small cursor 6-7,
// also 11-12).
enum class CursorShape { underline, block, hidden };

CursorShape cursor_shape(const Cursor& cursor);

// One cell of a frame: a cell word of the screen, or (kMark set) a mark that
// the back end draws over it, the code page 437 glyph in the low byte, in the
// terminal's own colours reversed.
using FrameCell = std::uint32_t;
inline constexpr FrameCell kMark = 0x10000;

struct Frame {
  // The terminal's size, and the terminal cell of the frame's top-left cell.
  int terminal_rows = kScreenRows;
  int terminal_cols = kScreenCols;
  int row = 0;
  int col = 0;
  // The frame's size, 1 to 25 rows and 1 to 80 columns; frame cell (r, c) is
  // cells[r * kScreenCols + c], whatever the width.
  int rows = kScreenRows;
  int cols = kScreenCols;
  std::array<FrameCell, kCellCount> cells{};
  // The cursor, in frame cells; hidden when it is outside the frame.
  int cursor_row = 0;
  int cursor_col = 0;
  CursorShape cursor = CursorShape::hidden;

  FrameCell at(int r, int c) const { return cells[static_cast<std::size_t>(r * kScreenCols + c)]; }
  // Whether two frames cover the same terminal cells.
  bool same_place(const Frame& other) const {
    return terminal_rows == other.terminal_rows && terminal_cols == other.terminal_cols && row == other.row &&
           col == other.col && rows == other.rows && cols == other.cols;
  }
};

// The whole screen on a terminal of exactly its size: the frame of a PC.
Frame whole_screen(const std::array<CellWord, kCellCount>& cells, const Cursor& cursor);

}  // namespace textwin::platform
