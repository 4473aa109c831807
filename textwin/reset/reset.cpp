// The one reset of the library's state. Each module with state of its own
// adds its share here.
#include "textwin/reset.h"

#include "textwin/allocation.h"
#include "textwin/screen.h"
#include "textwin/screen/cursor_memory.h"
#include "textwin/window.h"

namespace textwin {

void reset_library() {
  discard_forms();
  discard_windows();
  _winfo = WindowInfo{};
  _vinfo = VideoInfo{};
  remembered_cursor() = RememberedCursor{};
  allocation::reset();
}

}  // namespace textwin
