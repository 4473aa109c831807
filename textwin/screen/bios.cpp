// The video BIOS services the library uses, done once over the platform's
// cells and cursor. Like the PC's BIOS they take register values: the cursor
// position and shape are bytes, and the cell at the cursor is found by the
// same linear addressing as a direct store (row * 80 + col), so a cursor in
// column 80 addresses column 0 of the next row on every path.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "textwin/screen.h"
#include "textwin/screen/video_memory.h"

namespace textwin::bios {

namespace {

std::uint8_t low_byte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

std::int64_t cursor_cell() {
  const platform::Cursor& cursor = platform::current().cursor;
  return video_memory::cell_number(cursor.row, cursor.col);
}

// A scroll rectangle after clipping to the screen; empty when bottom < top
// or right < left.
struct Rect {
  int top;
  int left;
  int bottom;
  int right;
  int height() const { return bottom - top + 1; }
  bool empty() const { return bottom < top || right < left; }
};

Rect clip(int top, int left, int bottom, int right) {
  return Rect{std::max(top, 0), std::max(left, 0), std::min(bottom, platform::kScreenRows - 1),
              std::min(right, platform::kScreenCols - 1)};
}

// One block move of a row's part of the rectangle (which lies on the screen).
void copy_row(const Rect& rect, int from, int to) {
  std::array<CellWord, platform::kScreenCols> row{};
  const auto part = std::span(row).first(static_cast<std::size_t>(rect.right - rect.left + 1));
  video_memory::load_run(video_memory::cell_number(from, rect.left), part);
  video_memory::store_run(video_memory::cell_number(to, rect.left), part);
}

void blank_rows(const Rect& rect, int first, int last, int attr) {
  const CellWord blank = cell_word(' ', attr);
  for (int row = first; row <= last; ++row) {
    video_memory::fill_run(video_memory::cell_number(row, rect.left), rect.right - rect.left + 1, blank);
  }
}

// The count of rows that move: none when the whole rectangle is blanked.
int rows_moving(int count, const Rect& rect) {
  const int lines = low_byte(count);
  return lines == 0 || lines >= rect.height() ? 0 : rect.height() - lines;
}

}  // namespace

void set_cursor_type(int start, int end) {
  platform::Cursor& cursor = platform::current().cursor;
  cursor.start = low_byte(start);
  cursor.end = low_byte(end);
}

void set_cursor_position(int row, int col) {
  platform::Cursor& cursor = platform::current().cursor;
  cursor.row = low_byte(row);
  cursor.col = low_byte(col);
}

CursorState read_cursor() {
  const platform::Cursor& cursor = platform::current().cursor;
  return CursorState{cursor.row, cursor.col, cursor.start, cursor.end};
}

CellWord read_char_attr() { return video_memory::load(cursor_cell()); }

void write_char_attr(int ch, int attr, int count) {
  const std::int64_t first = cursor_cell();
  const CellWord word = cell_word(ch, attr);
  for (std::int64_t cell = first; cell < first + count && cell < platform::kCellCount; ++cell) {
    video_memory::store(cell, word);
  }
}

void scroll_up(int count, int attr, int top, int left, int bottom, int right) {
  const Rect rect = clip(top, left, bottom, right);
  if (rect.empty()) {
    return;
  }
  const int moving = rows_moving(count, rect);
  const int shift = rect.height() - moving;
  for (int row = rect.top; row < rect.top + moving; ++row) {
    copy_row(rect, row + shift, row);
  }
  blank_rows(rect, rect.top + moving, rect.bottom, attr);
}

void scroll_down(int count, int attr, int top, int left, int bottom, int right) {
  const Rect rect = clip(top, left, bottom, right);
  if (rect.empty()) {
    return;
  }
  const int moving = rows_moving(count, rect);
  const int shift = rect.height() - moving;
  for (int row = rect.bottom; row > rect.bottom - moving; --row) {
    copy_row(rect, row - shift, row);
  }
  blank_rows(rect, rect.top, rect.bottom - moving, attr);
}

}  // namespace textwin::bios
