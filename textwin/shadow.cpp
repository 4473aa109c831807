// A window's shadow: the cells two columns to the right of the window from
// its second row down, and the row under it from its third column on, keep
// their characters and take the shadow's attribute (blinking ones go on
// blinking). Their old cells are kept in one block, in that order: row by
// row the two side cells, then the bottom row left to right. Cells past the
// screen's right or bottom edge are left alone: a window at the edge casts
// its shadow off the screen rather than onto the next row.
#include <cstddef>
#include <span>

#include "textwin/active_area.h"
#include "textwin/allocation.h"
#include "textwin/interior.h"
#include "textwin/status.h"
#include "textwin/window.h"

namespace textwin {

namespace {

bool on_screen(int row, int col) {
  return row >= 0 && row < platform::kScreenRows && col >= 0 && col < platform::kScreenCols;
}

std::size_t shadow_cells(const WindowRecord& window) {
  return static_cast<std::size_t>(2 * (window.bottom - window.top) + (window.right - window.left + 1));
}

// Calls visit(row, col, i) for every shadow cell in the order of the block.
template <class Visit>
void for_each_shadow_cell(const WindowRecord& window, Visit visit) {
  std::size_t i = 0;
  for (int row = window.top + 1; row <= window.bottom; ++row) {
    visit(row, window.right + 1, i++);
    visit(row, window.right + 2, i++);
  }
  for (int col = window.left + 2; col <= window.right + 2; ++col) {
    visit(window.bottom + 1, col, i++);
  }
}

void cast(CellWord* saved, const WindowRecord& window, int attr) {
  for_each_shadow_cell(window, [&](int row, int col, std::size_t i) {
    if (!on_screen(row, col)) {
      return;
    }
    saved[i] = read_cell(row, col);
    const int blink = (saved[i] >> 8) & kAttrBlink;
    printc(row, col, attr | blink, saved[i] & 0xFF);
  });
}

// The old cells go back exactly as they were read (no attribute mapping).
void lift(const CellWord* saved, const WindowRecord& window) {
  for_each_shadow_cell(window, [&](int row, int col, std::size_t i) {
    if (on_screen(row, col)) {
      write_run(row, col, std::span(saved + i, 1));
    }
  });
}

}  // namespace

std::int16_t wshadow(int attr) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  WindowRecord& window = active_window();
  if (window.shadow_buffer != nullptr) {
    return report(WERR_NONE);
  }
  CellWord* saved = allocation::allocate<CellWord>(shadow_cells(window));
  if (saved == nullptr) {
    return report(WERR_NOMEM);
  }
  cast(saved, window, mapattr(attr));
  window.shadow_buffer = saved;
  tell_active_area();
  if (_vinfo.via_bios != 0) {  // reading through the BIOS moved the cursor
    gotoxy_(window.cursor_row, window.cursor_col);
  }
  return report(WERR_NONE);
}

std::int16_t wshadoff() {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  WindowRecord& window = active_window();
  if (window.shadow_buffer == nullptr) {
    return report(WERR_NONE);
  }
  int row = 0;
  int col = 0;
  readcur(row, col);
  lift(window.shadow_buffer, window);
  gotoxy_(row, col);  // the BIOS path visits each cell with the cursor
  allocation::release(window.shadow_buffer);
  window.shadow_buffer = nullptr;
  tell_active_area();
  return report(WERR_NONE);
}

}  // namespace textwin
