// The view: which part of the 80 x 25 screen (the canvas) a terminal of any
// size shows, and where on the terminal. Each direction, rows and columns,
// is placed on its own:
//   - a terminal at least as large as the canvas shows all of it, centred
//     (the margin is the back end's to clear);
//   - a smaller one shows as many canvas cells as it has, from a first cell
//     that the view keeps: it holds the active area whole where that fits
//     and the cursor is in it or hidden, and otherwise the cursor's
//     neighbourhood (the cursor an eighth of the view away from an edge
//     that cuts, where it can be). The view moves only when one of those
//     would fail: as little as the area needs, or far enough to centre the
//     cursor, so that typing along a line does not move it at every key.
// Where the view is cut, a mark in a corner of that edge says so: ▲ top
// right for the top, ► bottom right for the right, ▼ bottom left for the
// bottom, ◄ top left for the left. Below kMinRows x kMinCols nothing of the
// canvas is shown, only a one-line notice. Pure: no I/O.
#pragma once

#include <array>
#include <string>

#include "textwin/platform/frame.h"
#include "textwin/platform/platform.h"

namespace textwin::platform {

class CanvasView {
 public:
  // The smallest terminal that still shows something to work with: the line
  // being edited with twenty of its characters, a line above and below it,
  // and the marks in corners away from it.
  static constexpr int kMinRows = 5;
  static constexpr int kMinCols = 20;

  // The terminal's size; anything below 1 counts as 1.
  void resize(int rows, int cols);
  void set_active_area(const Area& area) { area_ = area; }
  bool too_small() const { return rows_ < kMinRows || cols_ < kMinCols; }

  // The frame of these cells and this cursor, the view moved first if it
  // must be. Only while not too_small().
  Frame frame(const std::array<CellWord, kCellCount>& cells, const Cursor& cursor);

  // The canvas cell in the view's top-left corner, as the last frame had it.
  int top() const { return top_; }
  int left() const { return left_; }

 private:
  int rows_ = kScreenRows;
  int cols_ = kScreenCols;
  Area area_;
  int top_ = 0;
  int left_ = 0;
};

// What a terminal of rows x cols that is too small shows: one line, the
// longest wording that fits in cols characters (the shortest one cut).
std::string size_notice(int rows, int cols);

}  // namespace textwin::platform
