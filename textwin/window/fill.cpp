// Filling a rectangle with one cell, a row at a time as one run: plain
// stores on the direct path, one BIOS write of the whole row with via_bios
// (which leaves the cursor at the start of the last row).
#include "textwin/window.h"

namespace textwin {

void fill_(int top, int left, int bottom, int right, int ch, int attr) {
  const CellWord cell = cell_word(ch, mapattr(attr));
  for (int row = top; row <= bottom && left <= right; ++row) {
    fill_run(row, left, right - left + 1, cell);
  }
}

}  // namespace textwin
