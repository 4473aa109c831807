// The window's cursor in window positions: placing it with the column
// carried into the rows below, and reading the screen's cursor back.
#include <cstdint>

#include "textwin/output.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"

namespace textwin {

// A column past the right edge is carried down a row for every interior
// width it holds: the width of the interior itself, also in a window without
// a border, so that each carried row starts where the one above it ended.
std::int16_t wpgotoxy(int row, int col) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  const int width = interior_of(active_window()).cols();
  if (col < 0 || width <= 0) {
    return report(WERR_COORD);
  }
  const std::int64_t carried_row = std::int64_t{row} + col / width;
  if (carried_row < 0 || carried_row >= interior_of(active_window()).rows()) {
    return report(WERR_COORD);
  }
  return wgotoxy(static_cast<int>(carried_row), col % width);
}

std::int16_t wreadcur(int& row, int& col) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  const Interior interior = interior_of(active_window());
  readcur(row, col);
  row -= interior.top;
  col -= interior.left;
  return report(WERR_NONE);
}

std::int16_t wreadcur(int* row, int* col) { return wreadcur(*row, *col); }

}  // namespace textwin
