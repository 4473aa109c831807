// A test fixture for windows and what is built on them: the screen fixture,
// a patterned background to open windows over, whole-screen snapshots (the
// 2000 cells and the cursor) to compare exactly, and a walk through every
// allocation an operation makes, failing each in turn.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

#include "textwin/allocation.h"
#include "textwin/testing/screen_fixture.h"
#include "textwin/window.h"

namespace textwin {

struct Snapshot {
  std::array<CellWord, platform::kCellCount> cells;
  int row;
  int col;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Snapshot& snapshot) {
  return out << "screen with the cursor at (" << snapshot.row << ", " << snapshot.col << ")";
}

class WindowTest : public ScreenTest {
 protected:
  Snapshot snapshot() const { return Snapshot{screen.cells, screen.cursor.row, screen.cursor.col}; }

  // Closing gives back every cell; the cursor is the window below's, or
  // after the last window wherever the restore left it.
  bool cells_as(const Snapshot& before) const { return screen.cells == before.cells; }

  // Every cell different from its neighbours, every colour in use, one
  // cell in three blinking (unless blinking is false); the cursor at (3, 4).
  void paint_background(bool blinking = true) {
    for (std::size_t i = 0; i < screen.cells.size(); ++i) {
      const int ch = 0x21 + static_cast<int>(i % 94);
      const int attr = static_cast<int>((i * 7) % 128) | (blinking && i % 3 == 0 ? 0x80 : 0);
      screen.cells[i] = cell_word(ch, attr);
    }
    gotoxy_(3, 4);
  }

  // The characters of window row r of the active window's interior.
  std::string interior_row(int r) const {
    const WindowRecord& w = *_winfo.active;
    const int b = w.has_border;
    const std::string row = screen.row_text(w.top + b + r);
    return row.substr(static_cast<std::size_t>(w.left + b),
                      static_cast<std::size_t>(w.right - w.left + 1 - 2 * b));
  }

  // The window's cursor, in window positions.
  std::pair<int, int> window_cursor() const {
    const WindowRecord& w = *_winfo.active;
    return {w.cursor_row - w.top - w.has_border, w.cursor_col - w.left - w.has_border};
  }
  std::pair<int, int> screen_cursor() const { return {screen.cursor.row, screen.cursor.col}; }

  // Runs operation with its first, second, ... allocation failing, calling
  // after_failure() after each run that met the failure, until a run makes
  // fewer allocations than the one asked to fail. Returns the allocations
  // the operation makes.
  template <class Operation, class AfterFailure>
  int fail_each_allocation(Operation operation, AfterFailure after_failure) {
    for (std::size_t nth = 1;; ++nth) {
      allocation::fail_nth(nth);
      operation();
      if (!allocation::failure_happened()) {
        allocation::fail_nth(0);
        return static_cast<int>(nth - 1);
      }
      after_failure();
    }
  }
};

}  // namespace textwin
