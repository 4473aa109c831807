// Text output into the active window: positions are window positions,
// relative to its interior, row first. Text goes where the window's cursor
// points, in its text attribute; a character in the last column wraps to the
// next row and a row past the last scrolls the interior up, both at once, at
// the character that causes them. The screen's cursor follows the window's
// at the end of every operation that moves it.
//
// Every operation except tabstop first checks that a window is open (else
// WERR_NOWINDOW) and reports through _winfo.error.
#pragma once

#include <cstdint>

namespace textwin {

// --- The cursor (window_position.cpp) ----------------------------------------
// As wgotoxy, but a column past the right edge is carried into the rows
// below, a row for each interior width: WERR_COORD when it runs past the last.
std::int16_t wpgotoxy(int row, int col);
// The screen's cursor in window positions (outside the interior it can be
// negative or too large).
std::int16_t wreadcur(int& row, int& col);
std::int16_t wreadcur(int* row, int* col);

// --- Characters and strings (put_char.cpp, put_string.cpp) -------------------
// Bell (7) rings through _stdoutch; backspace (8) moves back, to the end of
// the row above from the first column, never past the home position, and
// erases nothing; tab (9) skips to the next tab stop; line feed (10) goes to
// the first column of the next row; carriage return (13) to the first column
// of this row. Every other byte is written as its code page 437 glyph.
std::int16_t wputc(int ch);
// As wputc for each byte up to the NUL, and byte 27 starts escape commands:
// 27 then
//   '+' / '-'      text attribute plus / minus one (modulo 256)
//   'A' x          text attribute x
//   'B' x / 'F' x  background (x & 0x70) / foreground (x & 0x07) from x
//   'C' x / 'R' x  the cursor to column / row x (an invalid one leaves it)
//   'D' x y        character x written y times as by wputc
//   'E' 'L'/'S'/'W' clear to the end of the row / of the interior / all of it
//   'I' / 'L'      intensity / blink toggled
//   'X'            foreground and background exchanged
// Argument bytes are taken as they stand, 0 included: the caller puts every
// argument before the terminating NUL. After 27 any other byte is handled
// as if the 27 were not there; 27 at the end is dropped. Always WERR_NONE
// once a window is open.
std::int16_t wputs(const char* str);
// Formats into 256 bytes (longer output is cut to 255 characters) and
// writes the result as wputs does.
[[gnu::format(printf, 1, 2)]] std::int16_t wprintf(const char* format, ...);

// --- Cells (window_cells.cpp) ------------------------------------------------
// One cell at a window position; neither cursor moves, the text attribute
// is neither used nor changed.
std::int16_t wprintc(int row, int col, int attr, int ch);
// wputc(ch) count times; the status the last one left, or _winfo.error as
// it was when count is 0 or less.
std::int16_t wdupc(int ch, int count);

// --- Clearing and scrolling (clear.cpp, scroll.cpp) --------------------------
// In _winfo.fill_char and the text attribute; the cursor stays.
std::int16_t wclreol();
std::int16_t wclreos();
// The whole interior in fill_char and attr, then the cursor home.
std::int16_t wcclear(int attr);
// The interior by count lines (at most its height), up when direction is
// nonzero, down when it is 0; the rows uncovered become spaces in the
// window's attribute. 0, or the height, blanks the whole interior.
std::int16_t wscroll(int count, int direction);
// The smallest multiple of width greater than col (col + 1 for a width of 0
// or less).
int tabstop(int col, int width);

}  // namespace textwin
