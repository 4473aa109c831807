// Window positions: tests of a row and column against the active window's
// interior, the window's cursor (kept as an absolute screen position in its
// record, with the screen's cursor moved along), and its text attribute.
#include "textwin/window.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"

namespace textwin {

int wchkrow(int row) {
  if (_winfo.active == nullptr) {
    return 1;
  }
  return row < 0 || row >= interior_of(active_window()).rows() ? 1 : 0;
}

int wchkcol(int col) {
  if (_winfo.active == nullptr) {
    return 1;
  }
  return col < 0 || col >= interior_of(active_window()).cols() ? 1 : 0;
}

int wchkcoord(int row, int col) { return wchkrow(row) == 1 || wchkcol(col) == 1 ? 1 : 0; }

std::int16_t wgotoxy(int row, int col) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  if (wchkcoord(row, col) == 1) {
    return report(WERR_COORD);
  }
  WindowRecord& window = active_window();
  const Interior inside = interior_of(window);
  window.cursor_row = static_cast<std::uint8_t>(inside.top + row);
  window.cursor_col = static_cast<std::uint8_t>(inside.left + col);
  gotoxy_(window.cursor_row, window.cursor_col);
  return report(WERR_NONE);
}

std::int16_t wtextattr(int attr) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  active_window().text_attr = static_cast<std::uint8_t>(mapattr(attr));
  return report(WERR_NONE);
}

}  // namespace textwin
