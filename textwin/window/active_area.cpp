// The active window's rectangle as the platform's area.
#include "textwin/window/active_area.h"

#include <algorithm>

#include "textwin/window.h"

namespace textwin {

// Copies the top window's corners into an Area, widened for its shadow, and hands it to the
// platform.
void tell_active_area() {
  platform::Area area;
  if (const WindowRecord* window = _winfo.active; window != nullptr) {
    const bool shadow = window->shadow_buffer != nullptr;
    area.top = window->top;
    area.left = window->left;
    // A shadow off the screen is cut: bottom 24 gives min(24 + 1, 24) = 24.
    area.bottom =
        static_cast<std::uint8_t>(std::min(window->bottom + (shadow ? 1 : 0), platform::kScreenRows - 1));
    area.right =
        static_cast<std::uint8_t>(std::min(window->right + (shadow ? 2 : 0), platform::kScreenCols - 1));
  }
  platform::current().set_active_area(area);
}

}  // namespace textwin
