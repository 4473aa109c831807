// The cursor's shape from its start line alone, and the frame of a screen
// shown whole: the cells as they are, the cursor held inside the screen.
#include "textwin/platform/frame.h"

#include <algorithm>

namespace textwin::platform {

CursorShape cursor_shape(const Cursor& cursor) {
  if ((cursor.start & 0x30) != 0) {
    return CursorShape::hidden;
  }
  return (cursor.start & 0x0F) <= 3 ? CursorShape::block : CursorShape::underline;
}

Frame whole_screen(const std::array<CellWord, kCellCount>& cells, const Cursor& cursor) {
  Frame frame;
  std::copy(cells.begin(), cells.end(), frame.cells.begin());
  // The BIOS lets the cursor be placed past the screen; it shows at the edge.
  frame.cursor_row = std::min<int>(cursor.row, kScreenRows - 1);
  frame.cursor_col = std::min<int>(cursor.col, kScreenCols - 1);
  frame.cursor = cursor_shape(cursor);
  return frame;
}

}  // namespace textwin::platform
