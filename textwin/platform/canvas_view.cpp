// Placing the view, one direction at a time, and the frame it gives.
#include "textwin/platform/canvas_view.h"

#include <algorithm>
#include <optional>

namespace textwin::platform {

namespace {

// Code page 437's arrows, for the marks.
constexpr std::uint8_t kArrowUp = 0x1E;
constexpr std::uint8_t kArrowDown = 0x1F;
constexpr std::uint8_t kArrowLeft = 0x11;
constexpr std::uint8_t kArrowRight = 0x10;

// One direction of the view: `size` canvas cells from `first` are shown,
// from terminal cell `offset` on.
struct Placement {
  int first = 0;
  int size = 0;
  int offset = 0;
};

// A stretch of canvas cells along one direction, both ends inclusive.
struct Span {
  int lo = 0;
  int hi = 0;
  int length() const { return hi - lo + 1; }
  bool holds(int at) const { return at >= lo && at <= hi; }
};

// The first cell shown of a canvas of `canvas` cells through a view of
// `size` < canvas cells, that showed `previous` first before.
int first_shown(int previous, int size, int canvas, Span area, std::optional<int> cursor) {
  const int last_first = canvas - size;
  const bool cursor_in_area = cursor && area.holds(*cursor);
  if (area.length() <= size && (!cursor || cursor_in_area)) {
    return std::clamp(previous, std::max(0, area.hi - size + 1), std::min(area.lo, last_first));
  }
  // An area too large for the view still bounds it while the cursor is in
  // it: more of the window, less of what lies around it.
  const Span bounds = cursor_in_area && area.length() > size ? area : Span{0, canvas - 1};
  const int lowest = std::clamp(bounds.lo, 0, last_first);
  const int highest = std::clamp(bounds.hi - size + 1, lowest, last_first);
  const int kept = std::clamp(previous, lowest, highest);
  if (!cursor) {
    return kept;
  }
  const int margin = size / 8;
  const int before = kept > 0 ? margin : 0;  // no margin at the canvas's own edge
  const int after = kept + size < canvas ? margin : 0;
  if (*cursor >= kept + before && *cursor <= kept + size - 1 - after) {
    return kept;
  }
  return std::clamp(*cursor - size / 2, lowest, highest);
}

Placement place(int terminal, int canvas, int previous, Span area, std::optional<int> cursor) {
  if (terminal >= canvas) {
    return {0, canvas, (terminal - canvas) / 2};
  }
  return {first_shown(previous, terminal, canvas, area, cursor), terminal, 0};
}

Span clamped(int lo, int hi, int canvas) {
  lo = std::clamp(lo, 0, canvas - 1);
  return {lo, std::clamp(hi, lo, canvas - 1)};
}

void put_mark(Frame& frame, int row, int col, std::uint8_t glyph) {
  frame.cells[static_cast<std::size_t>(row * kScreenCols + col)] = kMark | glyph;
}

}  // namespace

void CanvasView::resize(int rows, int cols) {
  rows_ = std::max(rows, 1);
  cols_ = std::max(cols, 1);
}

Frame CanvasView::frame(const std::array<CellWord, kCellCount>& cells, const Cursor& cursor) {
  const int cursor_row = std::min<int>(cursor.row, kScreenRows - 1);
  const int cursor_col = std::min<int>(cursor.col, kScreenCols - 1);
  const CursorShape shape = cursor_shape(cursor);
  const bool visible = shape != CursorShape::hidden;
  const Placement down = place(rows_, kScreenRows, top_, clamped(area_.top, area_.bottom, kScreenRows),
                               visible ? std::optional(cursor_row) : std::nullopt);
  const Placement across = place(cols_, kScreenCols, left_, clamped(area_.left, area_.right, kScreenCols),
                                 visible ? std::optional(cursor_col) : std::nullopt);
  top_ = down.first;
  left_ = across.first;

  Frame frame;
  frame.terminal_rows = rows_;
  frame.terminal_cols = cols_;
  frame.row = down.offset;
  frame.col = across.offset;
  frame.rows = down.size;
  frame.cols = across.size;
  for (int r = 0; r < frame.rows; ++r) {
    const auto from = cells.begin() + (top_ + r) * kScreenCols + left_;
    std::copy(from, from + frame.cols, frame.cells.begin() + r * kScreenCols);
  }
  const int last_row = frame.rows - 1;
  const int last_col = frame.cols - 1;
  if (top_ > 0) {
    put_mark(frame, 0, last_col, kArrowUp);
  }
  if (left_ + frame.cols < kScreenCols) {
    put_mark(frame, last_row, last_col, kArrowRight);
  }
  if (top_ + frame.rows < kScreenRows) {
    put_mark(frame, last_row, 0, kArrowDown);
  }
  if (left_ > 0) {
    put_mark(frame, 0, 0, kArrowLeft);
  }

  const int r = cursor_row - top_;
  const int c = cursor_col - left_;
  if (visible && r >= 0 && r < frame.rows && c >= 0 && c < frame.cols) {
    frame.cursor_row = r;
    frame.cursor_col = c;
    frame.cursor = shape;
  }
  return frame;
}

std::string size_notice(int rows, int cols) {
  const std::string need =
      std::to_string(CanvasView::kMinCols) + " x " + std::to_string(CanvasView::kMinRows);
  const std::string now = std::to_string(cols) + " x " + std::to_string(rows);
  const std::string wordings[] = {
      "Please enlarge the terminal to " + need + " or more (now " + now +
          "). Esc, F10 and Ctrl-C work as before.",
      "Enlarge to " + need + " (now " + now + "). Esc, F10, Ctrl-C work.",
      "Enlarge to " + need + " (now " + now + ")",
      "Enlarge to " + std::to_string(CanvasView::kMinCols) + "x" + std::to_string(CanvasView::kMinRows),
  };
  for (const std::string& text : wordings) {
    if (static_cast<int>(text.size()) <= cols) {
      return text;
    }
  }
  return wordings[3].substr(0, static_cast<std::size_t>(std::max(cols, 0)));
}

}  // namespace textwin::platform
