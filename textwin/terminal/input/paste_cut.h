// How much of a paste the program gets: the rest of the field being edited,
// as far as the screen shows it. The library above the platform does not
// say where its fields are, but the field being edited is drawn in an
// attribute of its own with the cursor in it, so the field is the run of
// cells in the attribute under the cursor, along its row, when the paste
// begins. A paste's characters go to the program one at a time while the
// cursor stays in that run; the one typed at the run's last cell is the
// last, and the rest of the paste is dropped.
// Pure: the screen and the cursor in, a decision out.
#pragma once

#include <array>
#include <cstdint>

#include "textwin/platform/platform.h"

namespace textwin::platform {

class PasteCut {
 public:
  // Whether the next pasted key of paste number `paste` (from 1, a new
  // number for each paste) goes to the program, with the cells and the
  // cursor as they are when the program asks for that key.
  bool admit(std::uint32_t paste, const std::array<CellWord, kCellCount>& cells, const Cursor& cursor);

 private:
  std::uint32_t paste_ = 0;
  bool full_ = false;  // the run's last cell has had its character
  int row_ = 0;
  int first_ = 0;  // the run, first and last column
  int last_ = 0;
};

}  // namespace textwin::platform
