// What the PC's scan-line cursor becomes on a terminal. A shape whose start
// line has bit 4 or 5 set is hidden (as the video BIOS treats it); a visible
// one starting in the upper half of the 8-line cell (lines 0-3: the large
// cursor 1-7, also 1-12 and 0-10) is a block, any other an underline (the
// small cursor 6-7, also 11-12).
#pragma once

#include "textwin/platform/platform.h"

namespace textwin::platform {

enum class CursorShape { underline, block, hidden };

CursorShape cursor_shape(const Cursor& cursor);

}  // namespace textwin::platform
