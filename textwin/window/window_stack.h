// What the window stack offers the layers above it and the reset beyond
// the public calls: a hook that hears of each window as it closes, so that
// a layer that hangs things on windows (the forms) can take them off
// without the window layer knowing of it, and the stack's share of the
// reset.
#pragma once

#include "textwin/window.h"

namespace textwin {

// Called by wclose with the active window just before it closes, while
// everything hung on it is still there. One hook; registering it again
// replaces it, and the reset takes it away.
using WindowClosing = void (*)(WindowRecord& window);
void on_window_closing(WindowClosing hook);

// The window stack's share of the reset: every open window's record, saved
// area and shadow given back, nothing drawn; _winfo.active and
// _winfo.total left empty; no closing hook. A form still hung on a window
// is given back by the forms' share (discard_forms), before this runs.
void discard_windows();

}  // namespace textwin
