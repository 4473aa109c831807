// Opening and closing windows: the screen given back exactly (cells and
// cursor) on every video path, handles, the rectangles wopen refuses, the
// interior's geometry, and wopen when memory runs out.
#include <gtest/gtest.h>

#include <vector>

#include "textwin/keyboard.h"
#include "textwin/output.h"
#include "textwin/testing/window_fixture.h"

namespace textwin {
namespace {

constexpr const char* kFormTitle = "[ ESC to Abort or F10 to save ]";

class WindowPathTest : public WindowTest, public ::testing::WithParamInterface<VideoPath> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    take(GetParam());
  }
};

TEST_P(WindowPathTest, ATitledShadowedWindowClosedGivesBackEveryCell) {
  paint_background();
  const Snapshot before = snapshot();
  const std::size_t held = allocation::blocks_held();
  ASSERT_EQ(wopen(9, 12, 19, 67, 0, 0x1B, 0x1A), 1);
  EXPECT_EQ(wtitle(kFormTitle, kTitleCentre, 0x1E), WERR_NONE);
  EXPECT_EQ(wshadow(0x08), WERR_NONE);
  wputs("\n  System name:\n   Sysop name:");
  EXPECT_NE(snapshot(), before);
  EXPECT_EQ(wclose(), WERR_NONE);
  EXPECT_TRUE(cells_as(before));
  EXPECT_EQ(_winfo.total, 0);
  EXPECT_EQ(_winfo.active, nullptr);
  EXPECT_EQ(allocation::blocks_held(), held);
}

// Each close gives back the cells as they were before that window opened,
// with the cursor where the window below left its own.
TEST_P(WindowPathTest, EachCloseGivesBackTheScreenBeforeItsWindowOpened) {
  paint_background();
  std::vector<Snapshot> before_open;
  const int rects[][4] = {{1, 1, 10, 30}, {5, 20, 15, 50}, {8, 40, 20, 78}};
  for (const auto& r : rects) {
    before_open.push_back(snapshot());
    ASSERT_NE(wopen(r[0], r[1], r[2], r[3], 0, 0x1B, 0x1A), 0);
    wshadow(0x08);
    wputs("text\n\tmore");
  }
  for (auto it = before_open.rbegin(); it != before_open.rend(); ++it) {
    EXPECT_EQ(wclose(), WERR_NONE);
    if (_winfo.total != 0) {
      EXPECT_EQ(snapshot(), *it);
    } else {
      EXPECT_TRUE(cells_as(*it));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, WindowPathTest, kAllVideoPaths,
                         [](const auto& param_info) { return path_name(param_info.param); });

// Three overlapping windows (double line, half blocks, no border), each with
// or without a title and a shadow, over a background with or without
// blinking cells.
struct Mix {
  unsigned titles;   // bit i: window i has a title
  unsigned shadows;  // bit i: window i has a shadow
  bool blinking;
};

class WindowStackTest : public WindowTest {
 protected:
  // The screen after each window of the stack has been opened and written.
  std::vector<Snapshot> open_stack(const Mix& mix) {
    const int rects[][5] = {{2, 5, 12, 40, 1}, {6, 20, 18, 60, 4}, {10, 30, 22, 75, 5}};
    std::vector<Snapshot> steps;
    for (int i = 0; i < 3; ++i) {
      const auto& r = rects[i];
      EXPECT_EQ(wopen(r[0], r[1], r[2], r[3], r[4], 0x1B + i, 0x1A + 0x10 * i), i + 1);
      if (mix.titles & (1u << i)) {
        wtitle("Title", i, 0x1E);
      }
      if (mix.shadows & (1u << i)) {
        wshadow(0x08);
      }
      wprintf("window %d\n\tx", i + 1);
      steps.push_back(snapshot());
    }
    return steps;
  }
};

TEST_F(WindowStackTest, EveryMixClosedWithWcloseallGivesBackTheScreenAndEveryPathAgrees) {
  for (unsigned titles = 0; titles < 8; ++titles) {
    for (unsigned shadows = 0; shadows < 8; ++shadows) {
      for (const bool blinking : {false, true}) {
        const Mix mix{titles, shadows, blinking};
        std::vector<Snapshot> direct;
        for (const VideoPath path : {VideoPath::direct, VideoPath::snow_wait, VideoPath::via_bios}) {
          SCOPED_TRACE(path_name(path) + " titles " + std::to_string(titles) + " shadows " +
                       std::to_string(shadows) + (blinking ? " blinking" : ""));
          reset_library();
          screen.reset();
          take(path);
          paint_background(blinking);
          const Snapshot before = snapshot();
          const std::vector<Snapshot> steps = open_stack(mix);
          if (path == VideoPath::direct) {
            direct = steps;
          } else {
            EXPECT_TRUE(steps == direct);
          }
          EXPECT_EQ(wcloseall(), WERR_NONE);
          EXPECT_EQ(_winfo.total, 0);
          EXPECT_TRUE(cells_as(before));
        }
      }
    }
  }
}

TEST_F(WindowStackTest, WcloseallAndWcloseWithNoWindowReportNoWindow) {
  EXPECT_EQ(wclose(), WERR_NOWINDOW);
  EXPECT_EQ(_winfo.error, WERR_NOWINDOW);
  _winfo.error = WERR_NONE;
  EXPECT_EQ(wcloseall(), WERR_NOWINDOW);
  EXPECT_EQ(_winfo.error, WERR_NOWINDOW);
}

TEST_F(WindowStackTest, HandlesCountFromOneAndAreNeverReused) {
  EXPECT_EQ(wopen(0, 0, 5, 10, 0, 0x1B, 0x1A), 1);
  EXPECT_EQ(wopen(2, 2, 8, 20, 0, 0x1B, 0x1A), 2);
  EXPECT_EQ(_winfo.total, 2);
  EXPECT_EQ(wcloseall(), WERR_NONE);
  EXPECT_EQ(_winfo.total, 0);
  EXPECT_EQ(wopen(6, 0, 5, 10, 0, 0x1B, 0x1A), 0);  // refused: takes no handle
  EXPECT_EQ(wopen(0, 0, 5, 10, 0, 0x1B, 0x1A), 3);
  EXPECT_EQ(_winfo.last_handle, 3);
}

TEST_F(WindowStackTest, WopenRefusesBadBoxTypesAndRectanglesTooSmallForTheirBorder) {
  const struct {
    int top, left, bottom, right, box_type;
    WINDOW handle;
    std::int16_t error;
  } cases[] = {
      {2, 2, 8, 20, 6, 0, WERR_BOXTYPE},
      {2, 2, 8, 20, -1, 0, WERR_BOXTYPE},
      {2, 2, 2, 20, 0, 0, WERR_COORD},
      {2, 2, 8, 2, 0, 0, WERR_COORD},
      {8, 2, 2, 20, 0, 0, WERR_COORD},
      {2, 20, 8, 2, 5, 0, WERR_COORD},
      {3, 3, 3, 3, 5, 1, WERR_NONE},
      {3, 3, 4, 4, 0, 1, WERR_NONE},
      {3, 3, 3, 3, 9, 0, WERR_BOXTYPE},
      {0, 0, 24, 79, 4, 1, WERR_NONE},
      // The record keeps its rectangle in bytes: what they cannot hold is a
      // bad rectangle too, not one that wraps round (256 as 0, -5 as 251).
      {0, 0, 1, 256, 0, 0, WERR_COORD},
      {-5, -5, 3, 3, 0, 0, WERR_COORD},
      {0, 0, 256, 10, 5, 0, WERR_COORD},
      {0, 255, 0, 300, 5, 0, WERR_COORD},
      {-1, 0, 3, 3, 5, 0, WERR_COORD},
      {0, 0, 255, 255, 5, 1, WERR_NONE},
  };
  for (const auto& c : cases) {
    reset_library();
    screen.reset();
    const Snapshot before = snapshot();
    const std::size_t held = allocation::blocks_held();
    _winfo.error = 77;
    EXPECT_EQ(wopen(c.top, c.left, c.bottom, c.right, c.box_type, 0x1B, 0x1A), c.handle)
        << c.top << "," << c.left << "," << c.bottom << "," << c.right << " type " << c.box_type;
    EXPECT_EQ(_winfo.error, c.error);
    if (c.handle == 0) {
      EXPECT_EQ(snapshot(), before);
      EXPECT_EQ(allocation::blocks_held(), held);
      EXPECT_EQ(_winfo.total, 0);
    }
  }
}

TEST_F(WindowStackTest, AOneCellWindowIsItsOwnInterior) {
  ASSERT_EQ(wopen(3, 7, 3, 7, kBoxNone, 0x1B, 0x4F), 1);
  EXPECT_EQ(screen.cells[3 * 80 + 7], cell_word(' ', 0x4F));
  EXPECT_EQ(screen_cursor(), std::make_pair(3, 7));
  EXPECT_EQ(wchkcoord(0, 0), 0);
  EXPECT_EQ(wchkcoord(0, 1), 1);
}

// A bordered window two rows high has no interior: it opens, its cursor
// stays where it was, and text written into it goes nowhere.
TEST_F(WindowStackTest, ABorderedWindowWithoutInteriorOpensAndTakesNoText) {
  gotoxy_(20, 30);
  ASSERT_EQ(wopen(5, 5, 6, 20, 0, 0x1B, 0x1A), 1);
  EXPECT_EQ(_winfo.error, WERR_NONE);
  EXPECT_EQ(screen_cursor(), std::make_pair(20, 30));
  const Snapshot drawn = snapshot();
  wputs(
      "text that has nowhere to go\n\t\x1b"
      "EL\x1b"
      "ES");
  wclreol();
  EXPECT_EQ(screen.cells, drawn.cells);
}

TEST_F(WindowStackTest, TheInteriorStartsInsideTheBorderAndBoundsEveryPosition) {
  ASSERT_EQ(wopen(9, 12, 20, 67, 0, 0x1B, 0x1A), 1);
  EXPECT_EQ(screen_cursor(), std::make_pair(10, 13));
  const struct {
    int row, col;
    std::int16_t status;
    int screen_row, screen_col;
  } cases[] = {
      {0, 0, WERR_NONE, 10, 13},   {9, 53, WERR_NONE, 19, 66},  {4, 20, WERR_NONE, 14, 33},
      {10, 0, WERR_COORD, 14, 33}, {0, 54, WERR_COORD, 14, 33}, {-1, 0, WERR_COORD, 14, 33},
      {0, -1, WERR_COORD, 14, 33},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wgotoxy(c.row, c.col), c.status) << c.row << "," << c.col;
    EXPECT_EQ(_winfo.error, c.status);
    EXPECT_EQ(screen_cursor(), std::make_pair(c.screen_row, c.screen_col));
    EXPECT_EQ(std::make_pair(int{_winfo.active->cursor_row}, int{_winfo.active->cursor_col}),
              std::make_pair(c.screen_row, c.screen_col));
  }
}

TEST_F(WindowStackTest, PositionTestsFollowTheBorderAndLeaveTheStatusAlone) {
  const struct {
    int box_type;
    int last_row, last_col;  // of the interior of rows 9-20, columns 12-67
  } cases[] = {{0, 9, 53}, {3, 9, 53}, {kBoxNone, 11, 55}};
  for (const auto& c : cases) {
    reset_library();
    ASSERT_NE(wopen(9, 12, 20, 67, c.box_type, 0x1B, 0x1A), 0);
    _winfo.error = 77;
    EXPECT_EQ(wchkrow(0), 0);
    EXPECT_EQ(wchkrow(c.last_row), 0);
    EXPECT_EQ(wchkrow(c.last_row + 1), 1);
    EXPECT_EQ(wchkrow(-1), 1);
    EXPECT_EQ(wchkcol(c.last_col), 0);
    EXPECT_EQ(wchkcol(c.last_col + 1), 1);
    EXPECT_EQ(wchkcol(-1), 1);
    EXPECT_EQ(wchkcoord(c.last_row, c.last_col), 0);
    EXPECT_EQ(wchkcoord(c.last_row + 1, 0), 1);
    EXPECT_EQ(wchkcoord(0, c.last_col + 1), 1);
    EXPECT_EQ(_winfo.error, 77);
  }
}

TEST_F(WindowStackTest, ClosingMovesTheCursorToTheWindowBelowOrLeavesItAfterTheLast) {
  gotoxy_(22, 70);
  wopen(1, 1, 10, 30, 0, 0x1B, 0x1A);
  wgotoxy(3, 5);
  wopen(5, 20, 15, 50, 0, 0x1B, 0x1A);
  wgotoxy(1, 1);
  EXPECT_EQ(screen_cursor(), std::make_pair(7, 22));
  wclose();
  EXPECT_EQ(screen_cursor(), std::make_pair(5, 7));
  wputs("x");  // text goes on where it stopped in the window below
  EXPECT_EQ(screen.char_at(5, 7), 'x');
  wclose();
  // The direct path's restore does not move the cursor: it stays in the
  // window just closed, not where it stood before the first window opened.
  EXPECT_EQ(screen_cursor(), std::make_pair(5, 8));
}

// Through the BIOS the restore moves the cursor cell by cell, so after the
// last close it stands on the last cell put back.
TEST_F(WindowStackTest, AfterTheLastCloseThroughTheBiosTheCursorIsOnTheLastCellRestored) {
  _vinfo.via_bios = 1;
  gotoxy_(22, 70);
  wopen(1, 1, 10, 30, 0, 0x1B, 0x1A);
  wgotoxy(3, 5);
  wclose();
  EXPECT_EQ(screen_cursor(), std::make_pair(10, 30));
}

TEST_F(WindowStackTest, AttributesAreMappedOnTheWayIn) {
  _vinfo.mono_map = 1;
  ASSERT_EQ(wopen(2, 2, 8, 20, 0, 0x1B, 0x1E), 1);
  EXPECT_EQ(_winfo.active->window_attr, 0x0F);
  EXPECT_EQ(_winfo.active->border_attr, 0x0F);
  EXPECT_EQ(_winfo.active->text_attr, 0x0F);
  EXPECT_EQ(screen.attr_at(3, 3), 0x0F);
  EXPECT_EQ(wtextattr(0x2F), WERR_NONE);
  EXPECT_EQ(_winfo.active->text_attr, 0x70);
  EXPECT_EQ(_winfo.active->window_attr, 0x0F);
}

TEST_F(WindowStackTest, TheInteriorIsFilledWithTheFillCharacter) {
  _winfo.fill_char = 0xB0;
  ASSERT_EQ(wopen(2, 2, 4, 6, 0, 0x1B, 0x1A), 1);
  EXPECT_EQ(screen.row_text(3).substr(2, 5), "\xB3\xB0\xB0\xB0\xB3");
}

// Drawing reaches the terminal only when the platform presents: a burst of
// window operations shows nothing until a key is read.
TEST_F(WindowStackTest, ABurstOfWindowOperationsIsShownOnceAtTheNextKeyRead) {
  wopen(0, 0, 5, 79, 3, 0x1B, 0x1E);
  wpgotoxy(1, 1);
  wputs("Skimmer\n");
  wopen(9, 12, 19, 67, 0, 0x1B, 0x1A);
  wtitle(kFormTitle, kTitleCentre, 0x1E);
  wshadow(0x08);
  for (int i = 0; i < 9; ++i) {
    wprintf("\nlabel %d:", i);
  }
  EXPECT_EQ(screen.presents(), 0u);
  screen.type(kKeyEnter);
  getxch();
  EXPECT_EQ(screen.presents(), 1u);
}

TEST_F(WindowStackTest, WhenMemoryRunsOutWopenGivesBackWhatItTookAndChangesNothing) {
  paint_background();
  wopen(1, 1, 10, 30, 0, 0x1B, 0x1A);
  wgotoxy(2, 3);
  const Snapshot before = snapshot();
  WindowRecord* const below = _winfo.active;
  const std::size_t held = allocation::blocks_held();
  WINDOW handle = -1;
  const int allocations = fail_each_allocation([&] { handle = wopen(5, 20, 15, 50, 1, 0x1B, 0x1A); },
                                               [&] {
                                                 EXPECT_EQ(handle, 0);
                                                 EXPECT_EQ(_winfo.error, WERR_NOMEM);
                                                 EXPECT_EQ(snapshot(), before);
                                                 EXPECT_EQ(allocation::blocks_held(), held);
                                                 EXPECT_EQ(_winfo.active, below);
                                                 EXPECT_EQ(_winfo.total, 1);
                                                 EXPECT_EQ(_winfo.last_handle, 1);
                                               });
  EXPECT_EQ(allocations, 2);  // the record and the saved area
  EXPECT_EQ(handle, 2);
}

}  // namespace
}  // namespace textwin
