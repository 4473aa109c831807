// A frame placed in a window of the console's size, cell by cell; the runs
// between two such screens that differ; the cursor's shape as a size.
#include "textwin/console/output/console_cells.h"

#include "dosfiles/cp437.h"

namespace textwin::console {

ConsoleCell console_cell(platform::FrameCell cell) {
  const auto byte = static_cast<std::uint8_t>(cell & 0xFF);
  // Every glyph of the code page is in the basic plane.
  const auto ch = static_cast<char16_t>(dosfiles::cp437_to_unicode(byte));
  if ((cell & platform::kMark) != 0) {
    return {ch, kMarkAttribute};
  }
  return {ch, static_cast<std::uint16_t>((cell >> 8) & 0x7F)};
}

ConsoleScreen console_screen(const platform::Frame& frame) {
  ConsoleScreen screen{frame.terminal_rows, frame.terminal_cols, {}};
  screen.cells.assign(static_cast<std::size_t>(screen.rows * screen.cols), ConsoleCell{});
  for (int r = 0; r < frame.rows; ++r) {
    for (int c = 0; c < frame.cols; ++c) {
      const int row = frame.row + r;
      const int col = frame.col + c;
      if (row >= 0 && row < screen.rows && col >= 0 && col < screen.cols) {
        screen.cells[static_cast<std::size_t>(row * screen.cols + col)] = console_cell(frame.at(r, c));
      }
    }
  }
  return screen;
}

ConsoleScreen notice_screen(int rows, int cols, const std::string& notice) {
  ConsoleScreen screen{rows, cols, {}};
  screen.cells.assign(static_cast<std::size_t>(rows * cols), ConsoleCell{});
  for (std::size_t i = 0; i < notice.size() && i < static_cast<std::size_t>(cols); ++i) {
    screen.cells[i].ch = static_cast<char16_t>(static_cast<unsigned char>(notice[i]));
  }
  return screen;
}

std::vector<ChangedRun> changed_runs(const ConsoleScreen& before, const ConsoleScreen& after) {
  std::vector<ChangedRun> runs;
  const bool resized = before.rows != after.rows || before.cols != after.cols;
  for (int row = 0; row < after.rows; ++row) {
    int first = -1;
    int last = -1;
    for (int col = 0; col < after.cols; ++col) {
      if (resized || !(before.at(row, col) == after.at(row, col))) {
        first = first < 0 ? col : first;
        last = col;
      }
    }
    if (first >= 0) {
      runs.push_back({row, first, last});
    }
  }
  return runs;
}

ConsoleCursor console_cursor(platform::CursorShape shape) {
  switch (shape) {
    case platform::CursorShape::underline: return {25, true};
    case platform::CursorShape::block: return {100, true};
    case platform::CursorShape::hidden: break;
  }
  return {25, false};
}

}  // namespace textwin::console
