// What the program gets from DOS and its run-time library rather than from
// the video layer: character output to standard output (the bell), and the
// screen clear that begins and ends the program.
#include "textwin/screen.h"

namespace textwin {

namespace {

// The cleared screen's attribute: the one under the cursor at start, which
// the platform stands in for, and never blinking.
constexpr int kClearAttribute = platform::kStartAttribute & 0x7F;

}  // namespace

void _stdoutch(int ch) { platform::current().stdout_char(static_cast<char>(ch & 0xFF)); }

void clear_screen() {
  platform::Platform& screen = platform::current();
  screen.cells.fill(cell_word(' ', kClearAttribute));
  screen.cursor.row = 0;
  screen.cursor.col = 0;
}

}  // namespace textwin
