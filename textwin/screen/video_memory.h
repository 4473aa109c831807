// Video memory: the installed platform's cells, reached by cell number or by
// byte offset. This is the one place that bounds every access: a cell number
// outside 0..1999 (a byte offset outside 0..3999) is never touched; loading
// one gives the blank cell, storing one does nothing. Numbers are 64-bit so
// that no sum of positions can overflow on the way here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "textwin/platform/platform.h"

namespace textwin::video_memory {

using platform::CellWord;

// What a load outside the cells gives: a space in the start attribute.
inline constexpr CellWord kBlankCell = static_cast<CellWord>(platform::kStartAttribute << 8 | ' ');

// Linear cell number of (row, col): a column past the last lands in a
// following row.
constexpr std::int64_t cell_number(std::int64_t row, std::int64_t col) {
  return row * platform::kScreenCols + col;
}

constexpr bool on_screen(std::int64_t cell) { return cell >= 0 && cell < platform::kCellCount; }

// Row and column of a cell on the screen.
constexpr int row_of(std::int64_t cell) { return static_cast<int>(cell / platform::kScreenCols); }
constexpr int col_of(std::int64_t cell) { return static_cast<int>(cell % platform::kScreenCols); }

// The BIOS reaches a cell only through the cursor: moves the cursor onto the
// cell, which must be on the screen.
void put_cursor_on(std::int64_t cell);

// Whether a cell's byte offset fits a video address (an int). Only a
// position millions of rows off the screen does not.
constexpr bool has_video_address(std::int64_t cell) {
  return cell >= -(std::int64_t{1} << 29) && cell < (std::int64_t{1} << 29);
}
constexpr int video_offset(std::int64_t cell) { return static_cast<int>(2 * cell); }

// The part of a run of count cells from first that lies on the screen, as
// cell numbers [begin, end); empty when begin >= end.
struct CellSpan {
  std::int64_t begin;
  std::int64_t end;
};
inline CellSpan on_screen_cells(std::int64_t first, std::int64_t count) {
  const std::int64_t end = count > 0 ? first + count : first;
  return CellSpan{std::clamp<std::int64_t>(first, 0, platform::kCellCount),
                  std::clamp<std::int64_t>(end, 0, platform::kCellCount)};
}

// The accesses that areas, borders and shadows make many of are defined
// here, so that they cost no call.
inline CellWord* cells() { return platform::current().cells.data(); }

// A copy of n words; a short one (a shadow's two side cells) cell by cell,
// which costs less than a call of the block copy.
inline void copy_cells(const CellWord* from, std::int64_t n, CellWord* to) {
  if (n > 2) {
    std::copy(from, from + n, to);
    return;
  }
  if (n > 0) {
    to[0] = from[0];
  }
  if (n > 1) {
    to[1] = from[1];
  }
}

inline CellWord load(std::int64_t cell) { return on_screen(cell) ? cells()[cell] : kBlankCell; }
inline void store(std::int64_t cell, CellWord word) {
  if (on_screen(cell)) {
    cells()[cell] = word;
  }
}

// Block copies of consecutive cells from cell first on: the part of the run
// that lies on the screen is copied at once, the rest reads as blank cells
// or is dropped.
inline void load_run(std::int64_t first, std::span<CellWord> run) {
  const auto n = static_cast<std::int64_t>(run.size());
  const CellSpan part = on_screen_cells(first, n);
  const std::int64_t begin = std::clamp<std::int64_t>(part.begin - first, 0, n);  // in the run
  const std::int64_t end = std::clamp<std::int64_t>(part.end - first, begin, n);
  // Both lie in 0..n, so they fit the span's sizes on every machine.
  std::ranges::fill(run.first(static_cast<std::size_t>(begin)), kBlankCell);
  std::ranges::fill(run.subspan(static_cast<std::size_t>(end)), kBlankCell);
  copy_cells(cells() + first + begin, end - begin, run.data() + begin);
}
inline void store_run(std::int64_t first, std::span<const CellWord> run) {
  const CellSpan part = on_screen_cells(first, static_cast<std::int64_t>(run.size()));
  if (part.begin < part.end) {
    copy_cells(run.data() + (part.begin - first), part.end - part.begin, cells() + part.begin);
  }
}
// count cells from cell first on become word; the part off the screen is dropped.
inline void fill_run(std::int64_t first, std::int64_t count, CellWord word) {
  const CellSpan part = on_screen_cells(first, count);
  if (part.begin < part.end) {
    std::fill(cells() + part.begin, cells() + part.end, word);
  }
}

std::uint8_t load_byte(std::int64_t offset);
void store_byte(std::int64_t offset, std::uint8_t value);
// Little-endian: the byte at offset is the low byte of the word.
CellWord load_word(std::int64_t offset);
void store_word(std::int64_t offset, CellWord word);

}  // namespace textwin::video_memory
