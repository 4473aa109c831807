// A paste goes to the field being edited, as the form reader tells it, and
// no further; while no form is being read, the program takes it whole.
#include "textwin/terminal/input/paste_cut.h"

#include <gtest/gtest.h>

#include <vector>

namespace textwin::platform {
namespace {

// The setup form's first field (row 10, columns 29-63) and the one below it.
constexpr int kRow = 10;
constexpr int kFirst = 29;
constexpr int kLast = 63;
constexpr Area kField{kRow, kFirst, kRow, kLast};
constexpr Area kNextField{kRow + 1, kFirst, kRow + 1, kLast};

Cursor at(int row, int col) {
  Cursor c;
  c.row = static_cast<std::uint8_t>(row);
  c.col = static_cast<std::uint8_t>(col);
  return c;
}

// The field told and the cursor where each of the paste's keys would be typed.
struct Step {
  std::optional<Area> field;
  Cursor cursor;
};

std::vector<bool> admitted(PasteCut& cut, std::uint32_t paste, const std::vector<Step>& steps) {
  std::vector<bool> out;
  for (const Step& step : steps) {
    out.push_back(cut.admit(paste, step.field, step.cursor));
  }
  return out;
}

TEST(PasteCut, FillsTheRestOfTheFieldAndNoMore) {
  PasteCut cut;
  std::vector<Step> steps;
  for (int col = 60; col <= kLast; ++col) {
    steps.push_back({kField, at(kRow, col)});
  }
  // The last character has taken the form on to the next field's start.
  steps.push_back({kNextField, at(kRow + 1, kFirst)});
  steps.push_back({kNextField, at(kRow + 1, kFirst + 1)});
  EXPECT_EQ(admitted(cut, 1, steps), (std::vector<bool>{true, true, true, true, false, false}));
}

// In the form's last field the cursor stays on the last position: one
// character goes there, not the rest of the paste one after the other.
TEST(PasteCut, TheLastPositionTakesOneCharacter) {
  PasteCut cut;
  EXPECT_EQ(
      admitted(cut, 1, {{kField, at(kRow, kLast)}, {kField, at(kRow, kLast)}, {kField, at(kRow, kLast)}}),
      (std::vector<bool>{true, false, false}));
}

// A character the field refuses leaves the cursor where it was; a field
// whose first key clears it (mode 2) takes the cursor back to its start.
TEST(PasteCut, TheCursorMayStayOrGoBackWithinTheField) {
  PasteCut cut;
  EXPECT_EQ(admitted(cut, 1,
                     {{kField, at(kRow, 40)},
                      {kField, at(kRow, 40)},
                      {kField, at(kRow, kFirst)},
                      {kField, at(kRow, kFirst + 1)}}),
            (std::vector<bool>{true, true, true, true}));
}

// Each paste takes its field anew; one whose field is left (a refused check
// sent the cursor elsewhere, a field changed under it) takes nothing more.
TEST(PasteCut, EachPasteOnItsOwn) {
  PasteCut cut;
  EXPECT_EQ(admitted(cut, 1, {{kField, at(kRow, kLast)}, {kField, at(kRow, kLast)}}),
            (std::vector<bool>{true, false}));
  EXPECT_EQ(admitted(cut, 2, {{kField, at(kRow, kLast - 1)}, {kField, at(kRow, kLast)}}),
            (std::vector<bool>{true, true}));
  EXPECT_EQ(admitted(cut, 3, {{kField, at(kRow, 40)}, {kField, at(kRow, 12)}, {kField, at(kRow, 41)}}),
            (std::vector<bool>{true, false, false}));
  EXPECT_EQ(admitted(cut, 4, {{kField, at(kRow, 40)}, {kNextField, at(kRow, 41)}}),
            (std::vector<bool>{true, false}));
}

// The field is the reader's word, not the screen's: a field of three
// positions amid cells of its own attribute takes three characters, and
// one of which the window shows nothing (an empty range) takes none.
TEST(PasteCut, TheFieldToldDecidesNotTheScreen) {
  PasteCut cut;
  constexpr Area kShort{kRow, 40, kRow, 42};
  EXPECT_EQ(
      admitted(
          cut, 1,
          {{kShort, at(kRow, 40)}, {kShort, at(kRow, 41)}, {kShort, at(kRow, 42)}, {kShort, at(kRow, 43)}}),
      (std::vector<bool>{true, true, true, false}));
  constexpr Area kHidden{kRow, 80, kRow, 79};
  EXPECT_EQ(admitted(cut, 2, {{kHidden, at(kRow, 79)}, {kHidden, at(kRow, 79)}}),
            (std::vector<bool>{false, false}));
}

// Outside a form read nothing says where a paste goes: all of it arrives.
TEST(PasteCut, WithoutAFieldThePasteArrivesWhole) {
  PasteCut cut;
  EXPECT_EQ(
      admitted(cut, 1, {{std::nullopt, at(0, 0)}, {std::nullopt, at(0, 0)}, {std::nullopt, at(24, 79)}}),
      (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace textwin::platform
