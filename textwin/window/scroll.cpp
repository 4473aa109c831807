// Scrolling the interior, always through the video BIOS's scroll services,
// and the tab stops that text output skips to.
#include <algorithm>

#include "textwin/output.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"

namespace textwin {

std::int16_t wscroll(int count, int direction) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  const WindowRecord& window = active_window();
  const Interior interior = interior_of(window);
  count = std::min(count, interior.rows());
  if (direction != 0) {
    bios::scroll_up(count, window.window_attr, interior.top, interior.left, interior.bottom, interior.right);
  } else {
    bios::scroll_down(count, window.window_attr, interior.top, interior.left, interior.bottom,
                      interior.right);
  }
  return report(WERR_NONE);
}

int tabstop(int col, int width) {
  if (width <= 0) {
    return col + 1;
  }
  return (col + width) - (col + width) % width;
}

}  // namespace textwin
