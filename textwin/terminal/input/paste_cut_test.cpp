// A paste goes to the field being edited, as the screen shows it: the run
// of cells in the cursor's attribute along its row, and no further.
#include "textwin/terminal/input/paste_cut.h"

#include <gtest/gtest.h>

#include <vector>

namespace textwin::platform {
namespace {

// The setup form's rows: labels and window interior in 0x1A, the field
// being edited (row 10, columns 29-63) in 0x4F, the next field in 0x3F.
constexpr int kRow = 10;
constexpr int kFirst = 29;
constexpr int kLast = 63;

std::array<CellWord, kCellCount> form_screen() {
  std::array<CellWord, kCellCount> cells{};
  for (int col = 0; col < kScreenCols; ++col) {
    for (int row = kRow; row <= kRow + 1; ++row) {
      const bool field = col >= kFirst && col <= kLast;
      const int attr = !field ? 0x1A : row == kRow ? 0x4F : 0x3F;
      cells[static_cast<std::size_t>(row * kScreenCols + col)] = static_cast<CellWord>(attr << 8 | ' ');
    }
  }
  return cells;
}

Cursor at(int row, int col) {
  Cursor c;
  c.row = static_cast<std::uint8_t>(row);
  c.col = static_cast<std::uint8_t>(col);
  return c;
}

// Admits the paste's keys with the cursor where each one would be typed.
std::vector<bool> admitted(PasteCut& cut, std::uint32_t paste, const std::vector<Cursor>& cursors) {
  const auto cells = form_screen();
  std::vector<bool> out;
  for (const Cursor& c : cursors) {
    out.push_back(cut.admit(paste, cells, c));
  }
  return out;
}

TEST(PasteCut, FillsTheRestOfTheFieldAndNoMore) {
  PasteCut cut;
  std::vector<Cursor> cursors;
  for (int col = 60; col <= kLast; ++col) {
    cursors.push_back(at(kRow, col));
  }
  // The last character has taken the form on to the next field's start.
  cursors.push_back(at(kRow + 1, kFirst));
  cursors.push_back(at(kRow + 1, kFirst + 1));
  EXPECT_EQ(admitted(cut, 1, cursors), (std::vector<bool>{true, true, true, true, false, false}));
}

// In the form's last field the cursor stays on the last position: one
// character goes there, not the rest of the paste one after the other.
TEST(PasteCut, TheLastPositionTakesOneCharacter) {
  PasteCut cut;
  EXPECT_EQ(admitted(cut, 1, {at(kRow, kLast), at(kRow, kLast), at(kRow, kLast)}),
            (std::vector<bool>{true, false, false}));
}

// A character the field refuses leaves the cursor where it was; a field
// whose first key clears it (mode 2) takes the cursor back to its start.
TEST(PasteCut, TheCursorMayStayOrGoBackWithinTheField) {
  PasteCut cut;
  EXPECT_EQ(admitted(cut, 1, {at(kRow, 40), at(kRow, 40), at(kRow, kFirst), at(kRow, kFirst + 1)}),
            (std::vector<bool>{true, true, true, true}));
}

// Each paste measures the field anew; a field left by the cursor (a refused
// check sent it elsewhere) takes nothing more of this paste.
TEST(PasteCut, EachPasteOnItsOwn) {
  PasteCut cut;
  EXPECT_EQ(admitted(cut, 1, {at(kRow, kLast), at(kRow, kLast)}), (std::vector<bool>{true, false}));
  EXPECT_EQ(admitted(cut, 2, {at(kRow, kLast - 1), at(kRow, kLast)}), (std::vector<bool>{true, true}));
  EXPECT_EQ(admitted(cut, 3, {at(kRow, 40), at(kRow, 12), at(kRow, 41)}),
            (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace textwin::platform
