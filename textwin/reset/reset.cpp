// The one reset of the library's state, at the top: it reaches down into
// every layer with state of its own, and no layer reaches up to it. Each
// such layer adds its share here.
#include "textwin/reset.h"

#include "textwin/allocation.h"
#include "textwin/form/form_stack.h"
#include "textwin/screen.h"
#include "textwin/screen/cursor_memory.h"
#include "textwin/window.h"
#include "textwin/window/window_stack.h"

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
