// One character of text at the window's cursor. Positions here are screen
// positions, as the window's record keeps its cursor. A window too small to
// have an interior takes no cells: its text has nowhere to go.
#include <span>

#include "textwin/output.h"
#include "textwin/screen.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"
#include "textwin/window/text_cursor.h"

namespace textwin {

namespace {

struct Cursor {
  int row;
  int col;
};

Cursor cursor_of(const WindowRecord& window) { return Cursor{window.cursor_row, window.cursor_col}; }

void place(WindowRecord& window, Cursor cursor) {
  window.cursor_row = static_cast<std::uint8_t>(cursor.row);
  window.cursor_col = static_cast<std::uint8_t>(cursor.col);
}

bool inside(const Interior& interior, Cursor cursor) {
  return cursor.row >= interior.top && cursor.row <= interior.bottom && cursor.col >= interior.left &&
         cursor.col <= interior.right;
}

// The cell goes in as it is: the text attribute was mapped when it was set.
void write_cell(const WindowRecord& window, const Interior& interior, Cursor cursor, int ch) {
  if (inside(interior, cursor)) {
    const CellWord cell = cell_word(ch, window.text_attr);
    write_run(cursor.row, cursor.col, std::span(&cell, 1));
  }
}

Cursor backspace(const Interior& interior, Cursor cursor) {
  if (cursor.row == interior.top && cursor.col == interior.left) {
    return cursor;
  }
  if (cursor.col == interior.left) {
    return Cursor{cursor.row - 1 < interior.top ? interior.top : cursor.row - 1, interior.right};
  }
  return Cursor{cursor.row, cursor.col - 1};
}

Cursor tab(const Interior& interior, Cursor cursor) {
  return Cursor{cursor.row, interior.left + tabstop(cursor.col - interior.left, _winfo.tab_width)};
}

// Wraps at the right edge and scrolls at the bottom. It works on the cursor
// before it goes back into the record's bytes, so that a tab stop far past
// the edge wraps rather than coming back round to a small column.
Cursor wrapped_and_scrolled(const Interior& interior, Cursor cursor) {
  if (cursor.col > interior.right) {
    cursor = Cursor{cursor.row + 1, interior.left};
  }
  if (cursor.row > interior.bottom) {
    wscroll(1, 1);
    cursor.row = interior.bottom;
  }
  return cursor;
}

}  // namespace

void put_text_char(WindowRecord& window, int ch) {
  const Interior interior = interior_of(window);
  Cursor cursor = cursor_of(window);
  switch (ch & 0xFF) {
    case kBell: _stdoutch(kBell); break;
    case kBackspace: cursor = backspace(interior, cursor); break;
    case kTab: cursor = tab(interior, cursor); break;
    case kLineFeed: cursor = Cursor{cursor.row + 1, interior.left}; break;
    case kCarriageReturn: cursor.col = interior.left; break;
    default:
      write_cell(window, interior, cursor, ch);
      ++cursor.col;
      break;
  }
  place(window, wrapped_and_scrolled(interior, cursor));
}

void wrap_and_scroll(WindowRecord& window) {
  place(window, wrapped_and_scrolled(interior_of(window), cursor_of(window)));
}

void show_text_cursor(const WindowRecord& window) { gotoxy_(window.cursor_row, window.cursor_col); }

std::int16_t wputc(int ch) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  WindowRecord& window = active_window();
  put_text_char(window, ch);
  show_text_cursor(window);
  return report(WERR_NONE);
}

}  // namespace textwin
