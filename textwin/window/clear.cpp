// Clearing parts of the interior in _winfo.fill_char: from the cursor to the
// end of its row or of the interior (in the text attribute, cursor kept), or
// all of it (in a given attribute, cursor home). Each row is one run.
#include <algorithm>

#include "textwin/output.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"
#include "textwin/window/text_cursor.h"

namespace textwin {

namespace {

// Columns from col to the interior's right edge of row, where row lies in
// the interior, each cell as printc would write it (the attribute mapped).
// The screen's cursor stays (the BIOS path visits the row).
void clear_row_from(const WindowRecord& window, int row, int col) {
  const Interior interior = interior_of(window);
  if (row < interior.top || row > interior.bottom) {
    return;
  }
  col = std::max(col, interior.left);
  int cursor_row = 0;
  int cursor_col = 0;
  readcur(cursor_row, cursor_col);
  fill_run(row, col, interior.right - col + 1, cell_word(_winfo.fill_char, mapattr(window.text_attr)));
  gotoxy_(cursor_row, cursor_col);
}

}  // namespace

std::int16_t wclreol() {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  const WindowRecord& window = active_window();
  clear_row_from(window, window.cursor_row, window.cursor_col);
  return report(WERR_NONE);
}

std::int16_t wclreos() {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  const WindowRecord& window = active_window();
  const Interior interior = interior_of(window);
  clear_row_from(window, window.cursor_row, window.cursor_col);
  for (int row = window.cursor_row + 1; row <= interior.bottom; ++row) {
    clear_row_from(window, row, interior.left);
  }
  show_text_cursor(window);
  return report(WERR_NONE);
}

std::int16_t wcclear(int attr) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  const Interior interior = interior_of(active_window());
  fill_(interior.top, interior.left, interior.bottom, interior.right, _winfo.fill_char, attr);
  wgotoxy(0, 0);
  return report(WERR_NONE);
}

}  // namespace textwin
