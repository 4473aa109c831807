// The interior of a window: the rectangle inside its border, as absolute
// screen positions. A bordered window two rows high (or two columns wide)
// has an empty interior, with bottom < top (or right < left).
#pragma once

#include "textwin/window.h"

namespace textwin {

struct Interior {
  int top;
  int left;
  int bottom;
  int right;
  int rows() const { return bottom - top + 1; }
  int cols() const { return right - left + 1; }
};

inline Interior interior_of(const WindowRecord& window) {
  const int b = window.has_border;
  return Interior{window.top + b, window.left + b, window.bottom - b, window.right - b};
}

// Only while a window is open (_winfo.total is not 0).
inline WindowRecord& active_window() { return *_winfo.active; }

}  // namespace textwin
