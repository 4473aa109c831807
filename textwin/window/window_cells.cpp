// Cells at window positions without the text cursor: one cell placed
// anywhere in the interior, and one character repeated through wputc.
#include "textwin/output.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"

namespace textwin {

std::int16_t wprintc(int row, int col, int attr, int ch) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  if (wchkcoord(row, col) == 1) {
    return report(WERR_COORD);
  }
  const Interior interior = interior_of(active_window());
  printc(interior.top + row, interior.left + col, attr, ch);
  return report(WERR_NONE);
}

std::int16_t wdupc(int ch, int count) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  for (int i = 0; i < count; ++i) {
    wputc(ch);
  }
  return _winfo.error;
}

}  // namespace textwin
