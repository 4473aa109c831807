// Saved areas: a screen rectangle copied into one heap block, a header of
// four words (top, left, bottom, right) and then the cells row by row, each
// row read and written back as one run.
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

}  // namespace

CellWord* wsave(int top, int left, int bottom, int right) {
  const std::size_t width = extent(left, right);
  const std::size_t height = extent(top, bottom);
  CellWord* buffer = allocation::allocate<CellWord>(height * width + kHeaderWords);
  if (buffer == nullptr) {
    return nullptr;
  }
  buffer[kTop] = static_cast<CellWord>(top);
  buffer[kLeft] = static_cast<CellWord>(left);
  buffer[kBottom] = static_cast<CellWord>(bottom);
  buffer[kRight] = static_cast<CellWord>(right);
  for (std::size_t i = 0; i < height && width > 0; ++i) {
    read_run(top + static_cast<int>(i), left, row_in(buffer, i, width));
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
  for (std::size_t i = 0; i < height && width > 0; ++i) {
    write_run(top + static_cast<int>(i), left, row_in(buffer, i, width));
  }
  allocation::release(buffer);
}

}  // namespace textwin
