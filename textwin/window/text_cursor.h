// How text moves the window's cursor: one byte acted on at the cursor (a
// control character, or a cell written in the text attribute), then the
// wrap at the right edge and the scroll at the bottom, at once. The screen's
// cursor is left alone; the caller moves it when its text is done. Shared by
// wputc and wputs.
#pragma once

#include "textwin/window.h"

namespace textwin {

inline constexpr int kBell = 7;
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kLineFeed = 10;
inline constexpr int kCarriageReturn = 13;
inline constexpr int kEscape = 27;

// Acts on ch (its low byte) and then wraps and scrolls.
void put_text_char(WindowRecord& window, int ch);
// The wrap and the scroll alone, for a cursor that something else moved.
void wrap_and_scroll(WindowRecord& window);
// The screen's cursor to the window's.
void show_text_cursor(const WindowRecord& window);

}  // namespace textwin
