// Bounded access to the platform's cells. Even offsets are character bytes,
// odd offsets attribute bytes, as in PC video memory.
#include "textwin/screen/video_memory.h"

#include <algorithm>
#include <cstddef>

#include "textwin/screen.h"

namespace textwin::video_memory {

namespace {

// Checks nothing: the caller must have passed the cell through on_screen, as the cast would turn a
// negative number into a huge index.
CellWord& cell_at(std::int64_t cell) { return platform::current().cells[static_cast<std::size_t>(cell)]; }

bool is_attribute_byte(std::int64_t offset) { return (offset & 1) != 0; }

}  // namespace

void put_cursor_on(std::int64_t cell) { gotoxy_(row_of(cell), col_of(cell)); }

std::uint8_t load_byte(std::int64_t offset) {
  // The shift rounds down, so offset -1 belongs to cell -1 and reads as blank; dividing by 2 would
  // give cell 0.
  const CellWord word = load(offset >> 1);
  return static_cast<std::uint8_t>(is_attribute_byte(offset) ? word >> 8 : word & 0xFF);
}

void store_byte(std::int64_t offset, std::uint8_t value) {
  const std::int64_t cell = offset >> 1;
  if (!on_screen(cell)) {
    return;
  }
  // The cell is read first so that its other byte survives the write.
  const CellWord word = cell_at(cell);
  cell_at(cell) = is_attribute_byte(offset) ? static_cast<CellWord>((word & 0x00FF) | value << 8)
                                            : static_cast<CellWord>((word & 0xFF00) | value);
}

CellWord load_word(std::int64_t offset) {
  if (!is_attribute_byte(offset)) {
    return load(offset >> 1);
  }
  // An odd offset takes one cell's attribute and the next one's character, each bounded by itself:
  // at 3999 the high byte is the blank's 0x20.
  return static_cast<CellWord>(load_byte(offset) | load_byte(offset + 1) << 8);
}

void store_word(std::int64_t offset, CellWord word) {
  if (!is_attribute_byte(offset)) {
    store(offset >> 1, word);
    return;
  }
  store_byte(offset, static_cast<std::uint8_t>(word & 0xFF));
  store_byte(offset + 1, static_cast<std::uint8_t>(word >> 8));
}

}  // namespace textwin::video_memory
