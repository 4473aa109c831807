// What the platform is told about the windows: the rectangle that matters
// now, for a terminal too small for the whole screen to keep in view.
#pragma once

namespace textwin {

// The active window with its shadow (on the screen), or the whole screen
// when no window is open; told after every change of the window stack or
// of the active window's shadow.
void tell_active_area();

}  // namespace textwin
