// A window's title: a text in the top border row, between the two top
// corners, placed left, centred or right and cut to the border's width. The
// window keeps only the caller's pointer; what is drawn is a cut copy.
#include <algorithm>
#include <cstring>

#include "textwin/allocation.h"
#include "textwin/window.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"

namespace textwin {

namespace {

// The first column of a title of len characters in the width cells from
// start on. Each placement keeps a cell or two of border beside the text
// where there is room, and starts at start where there is none.
int title_column(int start, int width, int len, int position) {
  switch (position) {
    case kTitleLeft: return width - 3 >= len ? start + 1 : start;
    case kTitleCentre: return width - 2 >= len ? start + width / 2 - len / 2 : start;
    default: {
      const int d = width - len > 2 ? width - len - 1 : width - len;
      return len <= width ? start + d : start;
    }
  }
}

void redraw_border(const WindowRecord& window) {
  box_(window.top, window.left, window.bottom, window.right, window.box_type, window.border_attr);
}

// Draws the first width characters of text; false when no copy can be had.
bool draw_title(const WindowRecord& window, const char* text, int position, int attr) {
  const int start = window.left + 1;
  // Never below 0, whatever rectangle the record holds.
  const int width = std::max(window.right - window.left - 1, 0);
  // Every length past the width is placed alike, so a longer one need not fit an int.
  const auto full = std::strlen(text);
  const int len = full > static_cast<std::size_t>(width) ? width + 1 : static_cast<int>(full);
  const auto shown = static_cast<std::size_t>(std::min(len, width));
  char* copy = allocation::allocate<char>(shown + 1);
  if (copy == nullptr) {
    return false;
  }
  std::memcpy(copy, text, shown);
  prints(window.top, title_column(start, width, len, position), attr, copy);
  allocation::release(copy);
  return true;
}

}  // namespace

std::int16_t wtitle(const char* text, int position, int attr) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  WindowRecord& window = active_window();
  attr = mapattr(attr);
  // Redrawing the border wipes the old title. It comes before the copy, so
  // when no copy can be had the old title is gone from the screen while the
  // window still holds its pointer.
  if ((text == nullptr || window.title != nullptr) && window.has_border != 0) {
    redraw_border(window);
  }
  if (text != nullptr && window.has_border != 0 && !draw_title(window, text, position, attr)) {
    return report(WERR_NOMEM);
  }
  window.title = text;
  return report(WERR_NONE);
}

}  // namespace textwin
