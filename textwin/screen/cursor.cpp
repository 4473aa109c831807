// The cursor: position and scan-line shape through the video BIOS. A shape
// whose start line has bit 4 or 5 set is hidden; hidecur remembers the shape
// it hides so that showcur can bring it back.
#include "textwin/screen.h"
#include "textwin/screen/adapter_ports.h"
#include "textwin/screen/cursor_memory.h"

namespace textwin {

namespace {

constexpr int kHiddenBits = 0x30;

struct Shape {
  int start;
  int end;
};

Shape current_shape() {
  const bios::CursorState state = bios::read_cursor();
  return Shape{state.start, state.end};
}

bool hidden(const Shape& shape) { return (shape.start & kHiddenBits) != 0; }

// Adapters 5 to 7 are hidden with every start bit set, the rest with the
// hiding bits alone.
Shape hidden_shape() {
  const int code = _vinfo.adapter_code;
  return code >= 5 && code <= 7 ? Shape{0x3F, 0} : Shape{0x30, 0};
}

// Adapter 9 in a mode other than 25 rows is programmed through the CRT
// controller rather than the BIOS.
bool through_crt_controller() { return _vinfo.adapter_code == 9 && _vinfo.screen_rows != 25; }

// The BIOS shapes for the small and large cursor of the usual adapters.
bool usual_adapter() {
  const int code = _vinfo.adapter_code;
  return code == 8 || code == 11 || (code == 9 && _vinfo.screen_rows == 25);
}

void set_through_crt_controller(const Shape& shape) {
  adapter::crtc_write(adapter::kCursorStartRegister, shape.start);
  adapter::crtc_write(adapter::kCursorEndRegister, shape.end);
}

// Shows the cursor, then gives it the first shape that fits the adapter.
void show_shaped(const Shape& usual, const Shape& crt_controller, const Shape& other) {
  showcur();
  if (through_crt_controller()) {
    set_through_crt_controller(crt_controller);
  } else if (usual_adapter()) {
    setcursz(usual.start, usual.end);
  } else {
    setcursz(other.start, other.end);
  }
}

}  // namespace

RememberedCursor& remembered_cursor() {
  static RememberedCursor shape;
  return shape;
}

void gotoxy_(int row, int col) { bios::set_cursor_position(row, col); }

void readcur(int& row, int& col) {
  const bios::CursorState state = bios::read_cursor();
  row = state.row;
  col = state.col;
}

void readcur(int* row, int* col) { readcur(*row, *col); }

void getcursz(int& start, int& end) {
  const Shape shape = current_shape();
  start = shape.start;
  end = shape.end;
}

void getcursz(int* start, int* end) { getcursz(*start, *end); }

void setcursz(int start, int end) { bios::set_cursor_type(start, end); }

bool cursor_hidden() { return hidden(current_shape()); }

void hidecur() {
  const Shape shape = current_shape();
  if (hidden(shape)) {
    return;
  }
  remembered_cursor() = RememberedCursor{shape.start, shape.end};
  const Shape off = hidden_shape();
  setcursz(off.start, off.end);
}

void showcur() {
  if (!hidden(current_shape())) {
    return;
  }
  const RememberedCursor& shape = remembered_cursor();
  setcursz(shape.start, shape.end);
}

void smcursor() { show_shaped(Shape{6, 7}, Shape{6, 0}, Shape{11, 12}); }

void lgcursor() { show_shaped(Shape{1, 7}, Shape{0, 10}, Shape{1, 12}); }

}  // namespace textwin
