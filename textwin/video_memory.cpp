// Bounded access to the platform's cells. Even offsets are character bytes,
// odd offsets attribute bytes, as in PC video memory.
#include "textwin/video_memory.h"

#include <algorithm>
#include <cstddef>

#include "textwin/screen.h"

namespace textwin::video_memory {

namespace {

// Reads and writes the current platform's cells by cell number or byte offset; positions off the
// screen read as blank and drop what is written to them. Runs are cut to the screen by
// on_screen_cells, while single cells and bytes are tested with on_screen before cell_at, which
// does no check of its own. No state is kept here: each access asks for the current platform
// again.
CellWord& cell_at(std::int64_t cell) { return platform::current().cells[static_cast<std::size_t>(cell)]; }

// The part of a run of count cells from first that lies on the screen, as
// indices into the run: [begin, end), empty when begin >= end.
struct Overlap {
  std::size_t begin;
  std::size_t end;
};

Overlap on_screen_part(std::int64_t first, std::size_t count) {
  const CellSpan cells = on_screen_cells(first, static_cast<std::int64_t>(count));
  if (cells.begin >= cells.end) {
    return Overlap{0, 0};
  }
  // Subtracting first turns screen cells into run indices: first -3 with count 5 covers cells 0
  // and 1, which gives [3, 5).
  return Overlap{static_cast<std::size_t>(cells.begin - first), static_cast<std::size_t>(cells.end - first)};
}

bool is_attribute_byte(std::int64_t offset) { return (offset & 1) != 0; }

}  // namespace

void put_cursor_on(std::int64_t cell) { gotoxy_(row_of(cell), col_of(cell)); }

CellWord load(std::int64_t cell) { return on_screen(cell) ? cell_at(cell) : kBlankCell; }

void store(std::int64_t cell, CellWord word) {
  if (on_screen(cell)) {
    cell_at(cell) = word;
  }
}

void load_run(std::int64_t first, std::span<CellWord> run) {
  // Blanks go in first, so the parts of the run that lie off the screen keep them after the copy.
  std::fill(run.begin(), run.end(), kBlankCell);
  const Overlap part = on_screen_part(first, run.size());
  if (part.begin < part.end) {
    const auto from = platform::current().cells.begin() + (first + static_cast<std::int64_t>(part.begin));
    std::copy_n(from, part.end - part.begin, run.begin() + static_cast<std::ptrdiff_t>(part.begin));
  }
}

void store_run(std::int64_t first, std::span<const CellWord> run) {
  const Overlap part = on_screen_part(first, run.size());
  if (part.begin < part.end) {
    const auto to = platform::current().cells.begin() + (first + static_cast<std::int64_t>(part.begin));
    std::copy(run.begin() + static_cast<std::ptrdiff_t>(part.begin),
              run.begin() + static_cast<std::ptrdiff_t>(part.end), to);
  }
}

CellSpan on_screen_cells(std::int64_t first, std::int64_t count) {
  // A zero or negative count ends the run where it starts, so it comes out empty.
  const std::int64_t end = count > 0 ? first + count : first;
  return CellSpan{std::clamp<std::int64_t>(first, 0, platform::kCellCount),
                  std::clamp<std::int64_t>(end, 0, platform::kCellCount)};
}

void fill_run(std::int64_t first, std::int64_t count, CellWord word) {
  const CellSpan part = on_screen_cells(first, count);
  if (part.begin < part.end) {
    auto& cells = platform::current().cells;
    std::fill(cells.begin() + part.begin, cells.begin() + part.end, word);
  }
}

std::uint8_t load_byte(std::int64_t offset) {
  // The shift rounds down, so offset -1 falls in cell -1; dividing by 2 would give cell 0.
  const CellWord word = load(offset >> 1);
  return static_cast<std::uint8_t>(is_attribute_byte(offset) ? word >> 8 : word & 0xFF);
}

void store_byte(std::int64_t offset, std::uint8_t value) {
  const std::int64_t cell = offset >> 1;
  if (!on_screen(cell)) {
    return;
  }
  // The cell's other byte is carried over unchanged.
  const CellWord word = cell_at(cell);
  cell_at(cell) = is_attribute_byte(offset) ? static_cast<CellWord>((word & 0x00FF) | value << 8)
                                            : static_cast<CellWord>((word & 0xFF00) | value);
}

CellWord load_word(std::int64_t offset) {
  if (!is_attribute_byte(offset)) {
    return load(offset >> 1);
  }
  // An odd offset straddles two cells: offset 5 takes the attribute of cell 2 as low byte and the
  // character of cell 3 as high byte.
  return static_cast<CellWord>(load_byte(offset) | load_byte(offset + 1) << 8);
}

void store_word(std::int64_t offset, CellWord word) {
  if (!is_attribute_byte(offset)) {
    store(offset >> 1, word);
    return;
  }
  // Each half is bounded separately, so a word across the screen's edge still stores the byte that
  // is on it.
  store_byte(offset, static_cast<std::uint8_t>(word & 0xFF));
  store_byte(offset + 1, static_cast<std::uint8_t>(word >> 8));
}

}  // namespace textwin::video_memory
