// Windows: rectangles of the screen opened on top of each other, each with an
// optional border, a title in its top border and a shadow. Opening saves the
// area a window covers and closing puts it back, so the windows are a stack
// and only the newest, the active window, is written to or closed.
//
// Rectangles are absolute screen positions, top, left, bottom, right, all
// inclusive. Window positions (row, col) are relative to the interior of the
// active window: with b its border's width (1, or 0 for box type 5), window
// position (r, c) is screen position (top + b + r, left + b + c).
//
// Every operation that reports a status stores it in _winfo.error and returns
// it; a failing call leaves the windows as they were. The library draws only
// where it is told: the caller keeps windows and shadows on the screen.
#pragma once

#include <cstdint>

#include "textwin/screen.h"

namespace textwin {

struct FormRecord;  // a form hung on a window
struct HelpStack;   // keyboard.h

// The handle of an open window, counted from 1 in a run and never reused; 0
// means that opening failed.
using WINDOW = std::int16_t;

// --- Status codes ------------------------------------------------------------
inline constexpr std::int16_t WERR_NONE = 0;
inline constexpr std::int16_t WERR_ESCAPE = 1;      // a form read ended with Esc
inline constexpr std::int16_t WERR_NOMEM = 2;       // out of memory
inline constexpr std::int16_t WERR_NOWINDOW = 4;    // no window is open
inline constexpr std::int16_t WERR_COORD = 5;       // a position outside the interior
inline constexpr std::int16_t WERR_FORMAT = 6;      // a format string without input positions
inline constexpr std::int16_t WERR_NOFIELDS = 7;    // a form without input fields
inline constexpr std::int16_t WERR_BOXTYPE = 9;     // a box type outside 0 to 5
inline constexpr std::int16_t WERR_NOFORM = 19;     // no form begun in the active window
inline constexpr std::int16_t WERR_NOHELP = 20;     // no help-category stack
inline constexpr std::int16_t WERR_HELPFULL = 21;   // help-category stack full
inline constexpr std::int16_t WERR_HELPEMPTY = 22;  // help-category stack empty

// --- Records -----------------------------------------------------------------
// One open window, from wopen to wclose.
struct WindowRecord {
  WindowRecord* below;      // the window active before this one; null for the first
  FormRecord* form;         // the newest form of the window; null when none
  CellWord* save_buffer;    // what the whole rectangle covered (wsave's layout)
  CellWord* shadow_buffer;  // what the shadow covers; null without a shadow
  const char* title;        // the caller's text, not copied; null without a title
  std::uint8_t top;
  std::uint8_t left;
  std::uint8_t bottom;
  std::uint8_t right;
  std::uint8_t box_type;     // 0 to 5
  std::uint8_t window_attr;  // the interior's attribute, mapped
  std::uint8_t border_attr;  // mapped
  std::uint8_t has_border;   // 1 for box types 0 to 4, 0 for 5; also the border's width
  std::uint8_t cursor_row;   // the window's cursor, as an absolute screen position
  std::uint8_t cursor_col;
  std::uint8_t text_attr;  // for text written into the window; starts as window_attr
};

// The window stack, the last status and the library's settings.
struct WindowInfo {
  WindowRecord* active = nullptr;  // the top of the stack; null when none is open
  HelpStack* help = nullptr;       // no operation of the library sets it
  std::int16_t last_handle = 0;    // only grows
  std::int16_t help_category = 0;
  std::int16_t error = WERR_NONE;
  std::int16_t total = 0;  // windows open: the length of the chain from active
  std::uint8_t esc_enabled = 1;
  std::uint8_t tab_width = 8;
  std::uint8_t fill_char = ' ';  // fills a new window's interior and cleared areas
};

extern WindowInfo _winfo;

// --- Box styles --------------------------------------------------------------
inline constexpr int kBoxTypes = 6;
inline constexpr int kBoxNone = 5;  // a border of spaces, drawn by no window

// The positions of a style's characters: box_ draws with the first eight.
enum BoxPart : int {
  kBoxTopLeft,
  kBoxTop,
  kBoxTopRight,
  kBoxLeft,
  kBoxRight,
  kBoxBottomLeft,
  kBoxBottom,
  kBoxBottomRight,
  kBoxCross,
  kBoxLeftJunction,
  kBoxRightJunction,
  kBoxTopJunction,
  kBoxBottomJunction,
  kBoxParts
};

// Six styles of 13 code page 437 characters, each zero-terminated: single
// line, double line, double vertical, double horizontal, half blocks, none.
extern const char _box_table[kBoxTypes][kBoxParts + 1];

// --- Rectangles (box.cpp, fill.cpp) ------------------------------------------
// The border of a rectangle in style box_type and attr (a type outside 0 to
// 5 draws nothing); nothing inside it is touched. Edges first, then the corners, so a box one
// row high or one column wide shows what was drawn last.
void box_(int top, int left, int bottom, int right, int box_type, int attr);
// Every cell of the rectangle becomes ch in attr; an inverted one fills nothing.
void fill_(int top, int left, int bottom, int right, int ch, int attr);

// --- Saved areas (saved_area.cpp) --------------------------------------------
// One block: four words top, left, bottom, right, then the rectangle's cells
// row by row. Null, and nothing read, when memory is short.
CellWord* wsave(int top, int left, int bottom, int right);
// Writes the cells back where they came from and frees the block.
void wrestore(CellWord* buffer);

// --- The window stack (window_stack.cpp) -------------------------------------
// The new window's handle, or 0 with WERR_BOXTYPE, WERR_COORD or WERR_NOMEM.
// A bordered window needs two rows and two columns, a borderless one one.
WINDOW wopen(int top, int left, int bottom, int right, int box_type, int border_attr, int window_attr);
std::int16_t wclose();
// Closes from the top down; stops at the first close that fails.
std::int16_t wcloseall();

// --- Title and shadow (title.cpp, shadow.cpp) --------------------------------
inline constexpr int kTitleLeft = 1;
inline constexpr int kTitleCentre = 2;
inline constexpr int kTitleRight = 3;  // and any other code
// Shows text in the top border (null removes the title); the window keeps
// the pointer, so the text must live while the window does.
std::int16_t wtitle(const char* text, int position, int attr);
// Two columns along the right side from the second row down, and a row
// under the window from its third column on: the cells keep their
// characters (and their blink) and take attr.
std::int16_t wshadow(int attr);
std::int16_t wshadoff();

// --- Window positions, text attribute (window_cursor.cpp) --------------------
// Moves the window's cursor, and the screen's, to window position (row, col).
std::int16_t wgotoxy(int row, int col);
// 1 when the row (column, either) lies outside the active window's interior,
// else 0; also 1 when no window is open. They do not touch _winfo.error.
int wchkrow(int row);
int wchkcol(int col);
int wchkcoord(int row, int col);
// The attribute (through mapattr) of text written into the active window
// from now on.
std::int16_t wtextattr(int attr);

}  // namespace textwin
