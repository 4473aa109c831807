// Saved areas: a screen rectangle copied into one heap block, a header of
// four words (top, left, bottom, right) and then the cells row by row, each
// row read and written back as one run; rows as wide as the screen follow
// each other in video memory, and so are one run together.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "textwin/allocation.h"
#include "textwin/window.h"

namespace textwin {

namespace {

enum HeaderWord : std::size_t { kTop, kLeft, kBottom, kRight, kHeaderWords };

// Cells from first to last inclusive; none when last < first.
std::size_t extent(int first, int last) {
  return last < first ? 0 : static_cast<std::size_t>(last - first + 1);
}

int header_value(const CellWord* buffer, HeaderWord word) { return static_cast<std::int16_t>(buffer[word]); }

std::span<CellWord> row_in(CellWord* buffer, std::size_t index, std::size_t width) {
  return std::span(buffer + kHeaderWords + index * width, width);
}

// Rows that one run takes: all of them where each is the screen's width.
std::size_t rows_a_run(std::size_t width, std::size_t height) {
  return width == platform::kScreenCols ? std::max<std::size_t>(height, 1) : 1;
}

}  // namespace

CellWord* wsave(int top, int left, int bottom, int right) {
  const std::size_t width = extent(left, right);
  const std::size_t height = extent(top, bottom);
  // Every word is written below: the header, then each cell read.
  CellWord* buffer = allocation::allocate_for_overwrite<CellWord>(height * width + kHeaderWords);
  if (buffer == nullptr) {
    return nullptr;
  }
  buffer[kTop] = static_cast<CellWord>(top);
  buffer[kLeft] = static_cast<CellWord>(left);
  buffer[kBottom] = static_cast<CellWord>(bottom);
  buffer[kRight] = static_cast<CellWord>(right);
  const std::size_t rows = rows_a_run(width, height);
  for (std::size_t i = 0; i < height && width > 0; i += rows) {
    read_run(top + static_cast<int>(i), left, row_in(buffer, i, width * rows));
  }
  return buffer;
}

void wrestore(CellWord* buffer) {
  if (buffer == nullptr) {
    return;
  }
  const int top = header_value(buffer, kTop);
  const int left = header_value(buffer, kLeft);
  const std::size_t width = extent(left, header_value(buffer, kRight));
  const std::size_t height = extent(top, header_value(buffer, kBottom));
  const std::size_t rows = rows_a_run(width, height);
  for (std::size_t i = 0; i < height && width > 0; i += rows) {
    write_run(top + static_cast<int>(i), left, row_in(buffer, i, width * rows));
  }
  allocation::release(buffer);
}

}  // namespace textwin
