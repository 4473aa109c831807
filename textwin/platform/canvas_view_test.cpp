#include "textwin/platform/canvas_view.h"

#include <gtest/gtest.h>

#include <string>

namespace textwin::platform {
namespace {

using Cells = std::array<CellWord, kCellCount>;

// Every cell tells its place: character the column, attribute the row.
Cells numbered() {
  Cells cells;
  for (int i = 0; i < kCellCount; ++i) {
    cells[static_cast<std::size_t>(i)] = static_cast<CellWord>((i / kScreenCols) << 8 | (i % kScreenCols));
  }
  return cells;
}

// The setup screen's form window with its shadow, and its first field.
constexpr Area kForm{9, 12, 20, 69};
constexpr Cursor kFirstField{10, 29, 6, 7};
constexpr Cursor kHidden{0, 0, 0x30, 0};

Cursor at(int row, int col) {
  return Cursor{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), 6, 7};
}

std::string marks_of(const Frame& frame) {
  std::string marks;
  for (int r = 0; r < frame.rows; ++r) {
    for (int c = 0; c < frame.cols; ++c) {
      const FrameCell cell = frame.at(r, c);
      if ((cell & kMark) == 0) {
        continue;
      }
      const char* name = (cell & 0xFF) == 0x1E   ? "up"
                         : (cell & 0xFF) == 0x1F ? "down"
                         : (cell & 0xFF) == 0x11 ? "left"
                                                 : "right";
      marks +=
          std::string(marks.empty() ? "" : " ") + name + "@" + std::to_string(r) + "," + std::to_string(c);
    }
  }
  return marks;
}

// Every frame cell but the marks is the canvas cell under it.
void expect_canvas_under(const CanvasView& view, const Frame& frame, const Cells& cells) {
  for (int r = 0; r < frame.rows; ++r) {
    for (int c = 0; c < frame.cols; ++c) {
      if ((frame.at(r, c) & kMark) != 0) {
        continue;
      }
      ASSERT_EQ(frame.at(r, c),
                cells[static_cast<std::size_t>((view.top() + r) * kScreenCols + view.left() + c)])
          << r << "," << c;
    }
  }
}

struct SizeCase {
  int rows, cols;
  int top, left;             // the canvas cell in the view's corner
  int frame_row, frame_col;  // where it lands on the terminal
  int frame_rows, frame_cols;
  const char* marks;
};

// The form whole wherever it fits, the rest around it; larger terminals
// centred; every cut edge marked in a corner.
TEST(CanvasView, EachSizeShowsTheFormAsMuchAsItCan) {
  const SizeCase cases[] = {
      {25, 80, 0, 0, 0, 0, 25, 80, ""},
      {24, 80, 0, 0, 0, 0, 24, 80, "down@23,0"},
      {20, 80, 1, 0, 0, 0, 20, 80, "up@0,79 down@19,0"},
      {20, 60, 1, 10, 0, 0, 20, 60, "left@0,0 up@0,59 down@19,0 right@19,59"},
      {12, 40, 9, 12, 0, 0, 12, 40, "left@0,0 up@0,39 down@11,0 right@11,39"},
      {43, 132, 0, 0, 9, 26, 25, 80, ""},
      {30, 70, 0, 0, 2, 0, 25, 70, "right@24,69"},
      {5, 20, 9, 12, 0, 0, 5, 20, "left@0,0 up@0,19 down@4,0 right@4,19"},
  };
  const Cells cells = numbered();
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
    CanvasView view;
    view.resize(c.rows, c.cols);
    view.set_active_area(kForm);
    const Frame frame = view.frame(cells, kFirstField);
    EXPECT_EQ(view.top(), c.top);
    EXPECT_EQ(view.left(), c.left);
    EXPECT_EQ(frame.row, c.frame_row);
    EXPECT_EQ(frame.col, c.frame_col);
    EXPECT_EQ(frame.rows, c.frame_rows);
    EXPECT_EQ(frame.cols, c.frame_cols);
    EXPECT_EQ(frame.terminal_rows, c.rows);
    EXPECT_EQ(frame.terminal_cols, c.cols);
    EXPECT_EQ(marks_of(frame), c.marks);
    EXPECT_EQ(frame.cursor, CursorShape::underline);
    EXPECT_EQ(frame.cursor_row, kFirstField.row - c.top);
    EXPECT_EQ(frame.cursor_col, kFirstField.col - c.left);
    expect_canvas_under(view, frame, cells);
  }
}

// Across a 35-column field in a 40-column view the view moves twice, never
// by one column at a key, and the cursor is always an eighth of the view
// from a cut edge; back at the start it moves back.
TEST(CanvasView, FollowsTheCursorInStepsNotAtEveryKey) {
  CanvasView view;
  view.resize(12, 40);
  view.set_active_area(kForm);
  const Cells cells = numbered();
  int moves = 0;
  int left = -1;
  for (int col = 29; col < 64; ++col) {
    const Frame frame = view.frame(cells, at(10, col));
    if (left >= 0 && view.left() != left) {
      ++moves;
    }
    left = view.left();
    ASSERT_EQ(frame.cursor, CursorShape::underline) << col;
    EXPECT_GE(frame.cursor_col, 5) << col;
    EXPECT_LE(frame.cursor_col, 39 - (view.left() + 40 < kScreenCols ? 5 : 0)) << col;
    EXPECT_GE(view.left(), kForm.left) << "the window, not what lies beside it";
    EXPECT_LE(view.left() + 39, kForm.right);
  }
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(view.left(), kForm.right - 39);
  view.frame(cells, kFirstField);
  EXPECT_LE(view.left(), kFirstField.col - 5);
}

// Moving between fields of a form that fits in height moves nothing; in a
// terminal lower than the form the rows follow the cursor the same way.
TEST(CanvasView, RowsFollowTheCursorWhereTheFormIsTooHigh) {
  const Cells cells = numbered();
  CanvasView fits;
  fits.resize(20, 80);
  fits.set_active_area(kForm);
  CanvasView low;
  low.resize(8, 80);
  low.set_active_area(kForm);
  for (int field = 0; field < 9; ++field) {
    const Frame frame = fits.frame(cells, at(10 + field, 29));
    EXPECT_EQ(fits.top(), 1) << field;
    EXPECT_EQ(frame.cursor_row, 9 + field);
    const Frame cut = low.frame(cells, at(10 + field, 29));
    ASSERT_EQ(cut.cursor, CursorShape::underline) << field;
    EXPECT_GE(low.top(), kForm.top);
    EXPECT_LE(low.top() + 7, kForm.bottom);
    EXPECT_GE(cut.cursor_row, 1);
    EXPECT_LE(cut.cursor_row, 6);
  }
}

// The view moves only as far as the new window needs.
TEST(CanvasView, ANewWindowMovesTheViewOnlyAsFarAsItMust) {
  const Cells cells = numbered();
  CanvasView view;
  view.resize(20, 60);
  view.set_active_area(Area{0, 0, 5, 79});  // the header, wider than the view
  view.frame(cells, at(4, 1));
  EXPECT_EQ(view.left(), 0);
  EXPECT_EQ(view.top(), 0);
  view.set_active_area(kForm);
  view.frame(cells, kFirstField);
  EXPECT_EQ(view.left(), kForm.right - 59);
  EXPECT_EQ(view.top(), kForm.bottom - 19);
}

// No area but the whole screen (no window open), or the cursor outside the
// area: the cursor decides; hidden, the view stays.
TEST(CanvasView, WithoutAWindowTheCursorDecides) {
  const Cells cells = numbered();
  CanvasView view;
  view.resize(12, 40);
  Frame frame = view.frame(cells, kHidden);
  EXPECT_EQ(view.top(), 0);
  EXPECT_EQ(view.left(), 0);
  EXPECT_EQ(frame.cursor, CursorShape::hidden);
  frame = view.frame(cells, at(24, 79));
  EXPECT_EQ(view.top(), kScreenRows - 12);
  EXPECT_EQ(view.left(), kScreenCols - 40);
  EXPECT_EQ(frame.cursor_row, 11);
  EXPECT_EQ(frame.cursor_col, 39);
  frame = view.frame(cells, kHidden);
  EXPECT_EQ(view.top(), kScreenRows - 12);
  view.set_active_area(kForm);
  frame = view.frame(cells, at(2, 2));  // a cursor outside the window
  EXPECT_EQ(frame.cursor, CursorShape::underline);
  EXPECT_EQ(view.top() + frame.cursor_row, 2);
  EXPECT_EQ(view.left() + frame.cursor_col, 2);
}

// A cursor placed past the screen shows at its edge, as the BIOS lets it.
TEST(CanvasView, ACursorPastTheScreenShowsAtItsEdge) {
  CanvasView view;
  view.resize(10, 30);
  const Frame frame = view.frame(numbered(), at(200, 200));
  EXPECT_EQ(view.top() + frame.cursor_row, kScreenRows - 1);
  EXPECT_EQ(view.left() + frame.cursor_col, kScreenCols - 1);
}

TEST(CanvasView, BelowTheSmallestSizeOnlyTheNotice) {
  CanvasView view;
  for (const auto& [rows, cols, small] :
       {std::tuple{5, 20, false}, std::tuple{4, 200, true}, std::tuple{50, 19, true}, std::tuple{0, 0, true},
        std::tuple{1, 1, true}}) {
    view.resize(rows, cols);
    EXPECT_EQ(view.too_small(), small) << cols << " x " << rows;
  }
}

TEST(CanvasView, TheNoticeIsOneLineThatFits) {
  EXPECT_EQ(
      size_notice(3, 200),
      "Please enlarge the terminal to 20 x 5 or more (now 200 x 3). Esc, F10 and Ctrl-C work as before.");
  EXPECT_EQ(size_notice(40, 19), "Enlarge to 20x5");
  EXPECT_EQ(size_notice(1, 4), "Enla");
  for (int cols = 0; cols <= 200; ++cols) {
    const std::string notice = size_notice(3, cols);
    EXPECT_LE(static_cast<int>(notice.size()), cols);
    EXPECT_EQ(notice.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace textwin::platform
