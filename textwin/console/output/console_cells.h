// Frames as the Windows console's cells. The console's screen is what the
// PC's was, a grid of cells of a character and an attribute, and its
// attribute has the PC's layout (foreground in bits 0-3, background in bits
// 4-6, blue, green, red and intensity in the same places), so a cell goes
// across whole: its code page 437 byte as the Unicode character that looks
// like it (dosfiles/cp437.h, the table the terminal uses), its attribute as
// it is but for the blink bit, which the console would show as a bright
// background. A window of any size shows the frame where the canvas view
// placed it, the margin blank in the console's own colours, and the marks of
// a cut view in those colours reversed. Only the runs of a row that changed
// since the last frame are written again. Pure: cells in, cells out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "textwin/platform/frame.h"

namespace textwin::console {

// The console's attribute of its own text (light grey on black), for the
// margin and, reversed, the marks.
inline constexpr std::uint16_t kConsoleAttribute = 0x07;
inline constexpr std::uint16_t kMarkAttribute = 0x70;

// A CHAR_INFO's fields.
struct ConsoleCell {
  char16_t ch = u' ';
  std::uint16_t attributes = kConsoleAttribute;
  friend bool operator==(const ConsoleCell&, const ConsoleCell&) = default;
};

// The cells of a console window of frame.terminal_rows x terminal_cols, row
// by row.
struct ConsoleScreen {
  int rows = 0;
  int cols = 0;
  std::vector<ConsoleCell> cells;
  const ConsoleCell& at(int row, int col) const { return cells[static_cast<std::size_t>(row * cols + col)]; }
};

ConsoleCell console_cell(platform::FrameCell cell);

ConsoleScreen console_screen(const platform::Frame& frame);

// A window too small for the canvas: the notice on its first row, the rest blank.
ConsoleScreen notice_screen(int rows, int cols, const std::string& notice);

// A run of changed cells in one row, both ends inclusive.
struct ChangedRun {
  int row = 0;
  int first = 0;
  int last = 0;
  friend bool operator==(const ChangedRun&, const ChangedRun&) = default;
};

// What must be written to turn `before` into `after`: each row's run from
// its first changed cell to its last, or every row whole where the sizes
// differ (a resize: the console holds nothing of the old frame that counts).
std::vector<ChangedRun> changed_runs(const ConsoleScreen& before, const ConsoleScreen& after);

// The console cursor of a shape: its size in percent of the cell and
// whether it shows.
struct ConsoleCursor {
  std::uint32_t size = 25;
  bool visible = true;
  friend bool operator==(const ConsoleCursor&, const ConsoleCursor&) = default;
};

ConsoleCursor console_cursor(platform::CursorShape shape);

}  // namespace textwin::console
