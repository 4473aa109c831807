// A window's shadow: the cells two columns to the right of the window from
// its second row down, and the row under it from its third column on, keep
// their characters and take the shadow's attribute (blinking ones go on
// blinking). Their old cells are kept in one block, in that order: row by
// row the two side cells, then the bottom row left to right; each of those
// is read and written as one run, the attribute mapped once. Cells past the
// screen's right or bottom edge are left alone: a window at the edge casts
// its shadow off the screen rather than onto the next row.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "textwin/allocation.h"
#include "textwin/window.h"
#include "textwin/window/active_area.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"

namespace textwin {

namespace {

std::size_t shadow_cells(const WindowRecord& window) {
  return static_cast<std::size_t>(2 * (window.bottom - window.top) + (window.right - window.left + 1));
}

// The runs of the shadow, in the order of the block: row by row the two
// side cells, then the bottom row. Each is cut at the screen's right edge
// and left out below its bottom edge; `at` is the run's place in the block.
struct ShadowRun {
  int row;
  int col;
  int count;
  std::size_t at;
};

template <class Visit>
void for_each_shadow_run(const WindowRecord& window, Visit visit) {
  const auto on_screen = [](int row, int col, int count) {
    return std::min(count, platform::kScreenCols - col) * (row < platform::kScreenRows && col >= 0 ? 1 : 0);
  };
  std::size_t at = 0;
  for (int row = window.top + 1; row <= window.bottom; ++row, at += 2) {
    if (const int count = on_screen(row, window.right + 1, 2); count > 0) {
      visit(ShadowRun{row, window.right + 1, count, at});
    }
  }
  const int width = window.right - window.left + 1;
  if (const int count = on_screen(window.bottom + 1, window.left + 2, width); count > 0) {
    visit(ShadowRun{window.bottom + 1, window.left + 2, count, at});
  }
}

// The cells keep their characters and take attr, blinking ones blinking on
// (attr is mapped already, and mapping it again with the blink bit would
// change nothing).
void cast(CellWord* saved, const WindowRecord& window, int attr) {
  for_each_shadow_run(window, [&](const ShadowRun& run) {
    const std::span<CellWord> old(saved + run.at, static_cast<std::size_t>(run.count));
    read_run(run.row, run.col, old);
    std::array<CellWord, platform::kScreenCols> shadowed;
    for (std::size_t i = 0; i < old.size(); ++i) {
      const int blink = (old[i] >> 8) & kAttrBlink;
      shadowed[i] = cell_word(old[i] & 0xFF, attr | blink);
    }
    write_run(run.row, run.col, std::span(shadowed.data(), old.size()));
  });
}

// The old cells go back exactly as they were read (no attribute mapping).
void lift(const CellWord* saved, const WindowRecord& window) {
  for_each_shadow_run(window, [&](const ShadowRun& run) {
    write_run(run.row, run.col, std::span(saved + run.at, static_cast<std::size_t>(run.count)));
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
