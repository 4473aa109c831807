// The window stack: opening pushes a window (its area saved, border drawn,
// interior filled), closing pops the active one and puts its area back.
// _winfo.active is the top, each record's below the next; _winfo.total
// counts the chain and _winfo.last_handle the windows ever opened.
#include "textwin/window/window_stack.h"

#include "textwin/allocation.h"
#include "textwin/window.h"
#include "textwin/window/active_area.h"
#include "textwin/window/interior.h"
#include "textwin/window/record_byte.h"
#include "textwin/window/status.h"

namespace textwin {

namespace {

WindowClosing closing_hook = nullptr;

// 1 for a bordered box type, 0 for kBoxNone: the rows and columns the border
// takes on each side.
int border_width(int box_type) { return box_type == kBoxNone ? 0 : 1; }

bool valid_box_type(int box_type) { return box_type >= 0 && box_type < kBoxTypes; }

// The record holds each side in a byte; a side it cannot hold would come
// back wrapped round (256 as 0, -5 as 251) and give the border, the title
// and the interior sizes that no rectangle has.
bool fits_record(int top, int left, int bottom, int right) {
  for (const int side : {top, left, bottom, right}) {
    if (side < 0 || side > 255) {
      return false;
    }
  }
  return true;
}

void release_window(WindowRecord* window) {
  allocation::release(window->save_buffer);
  allocation::release(window->shadow_buffer);
  allocation::release(window);
}

WindowRecord* make_record(int top, int left, int bottom, int right, int box_type) {
  auto* window = allocation::allocate<WindowRecord>();
  if (window == nullptr) {
    return nullptr;
  }
  window->save_buffer = wsave(top, left, bottom, right);
  if (window->save_buffer == nullptr) {
    allocation::release(window);
    return nullptr;
  }
  window->top = record_byte(top);
  window->left = record_byte(left);
  window->bottom = record_byte(bottom);
  window->right = record_byte(right);
  window->box_type = record_byte(box_type);
  window->has_border = record_byte(border_width(box_type));
  return window;
}

void draw(const WindowRecord& window) {
  if (window.has_border != 0) {
    box_(window.top, window.left, window.bottom, window.right, window.box_type, window.border_attr);
  }
  const Interior inside = interior_of(window);
  fill_(inside.top, inside.left, inside.bottom, inside.right, _winfo.fill_char, window.window_attr);
}

}  // namespace

WINDOW wopen(int top, int left, int bottom, int right, int box_type, int border_attr, int window_attr) {
  if (!valid_box_type(box_type)) {
    report(WERR_BOXTYPE);
    return 0;
  }
  const int b = border_width(box_type);
  if (bottom - b < top || right - b < left || !fits_record(top, left, bottom, right)) {
    report(WERR_COORD);
    return 0;
  }
  int cursor_row = 0;
  int cursor_col = 0;
  readcur(cursor_row, cursor_col);
  WindowRecord* window = make_record(top, left, bottom, right, box_type);
  if (window == nullptr) {
    report(WERR_NOMEM);
    return 0;
  }
  window->border_attr = record_byte(mapattr(border_attr));
  window->window_attr = record_byte(mapattr(window_attr));
  window->text_attr = window->window_attr;
  window->below = _winfo.active;
  _winfo.active = window;
  draw(*window);
  const Interior inside = interior_of(*window);
  window->cursor_row = record_byte(inside.top);
  window->cursor_col = record_byte(inside.left);
  ++_winfo.total;
  ++_winfo.last_handle;
  tell_active_area();
  // A bordered window without interior rows or columns opens all the same,
  // with the screen's cursor where it was (the BIOS path moved it).
  if (wgotoxy(0, 0) != WERR_NONE) {
    gotoxy_(cursor_row, cursor_col);
  }
  report(WERR_NONE);
  return _winfo.last_handle;
}

std::int16_t wclose() {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  WindowRecord* window = _winfo.active;
  if (closing_hook != nullptr) {
    closing_hook(*window);
  }
  wshadoff();
  wrestore(window->save_buffer);
  window->save_buffer = nullptr;
  _winfo.active = window->below;
  --_winfo.total;
  // After the last window the cursor stays where the restore left it.
  if (_winfo.total != 0) {
    gotoxy_(_winfo.active->cursor_row, _winfo.active->cursor_col);
  }
  release_window(window);
  tell_active_area();
  return report(WERR_NONE);
}

std::int16_t wcloseall() {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  while (_winfo.total != 0) {
    if (wclose() != WERR_NONE) {
      return _winfo.error;
    }
  }
  return report(WERR_NONE);
}

void on_window_closing(WindowClosing hook) { closing_hook = hook; }

void discard_windows() {
  while (_winfo.active != nullptr) {
    WindowRecord* window = _winfo.active;
    _winfo.active = window->below;
    release_window(window);
  }
  _winfo.total = 0;
  closing_hook = nullptr;
  tell_active_area();
}

}  // namespace textwin
