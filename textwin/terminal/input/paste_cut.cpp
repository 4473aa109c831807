#include "textwin/terminal/input/paste_cut.h"

namespace textwin::platform {

namespace {

int attribute(const std::array<CellWord, kCellCount>& cells, int row, int col) {
  return cells[static_cast<std::size_t>(row * kScreenCols + col)] >> 8;
}

}  // namespace

bool PasteCut::admit(std::uint32_t paste, const std::array<CellWord, kCellCount>& cells,
                     const Cursor& cursor) {
  const int row = cursor.row;
  const int col = cursor.col;
  if (row >= kScreenRows || col >= kScreenCols) {
    return false;
  }
  if (paste != paste_) {
    paste_ = paste;
    full_ = false;
    row_ = row;
    first_ = col;
    last_ = col;
    const int attr = attribute(cells, row, col);
    while (first_ > 0 && attribute(cells, row, first_ - 1) == attr) {
      --first_;
    }
    while (last_ + 1 < kScreenCols && attribute(cells, row, last_ + 1) == attr) {
      ++last_;
    }
  } else if (full_ || row != row_ || col < first_ || col > last_) {
    full_ = true;
    return false;
  }
  full_ = col == last_;
  return true;
}

}  // namespace textwin::platform
