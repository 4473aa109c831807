// The one reset: whatever a test leaves behind (open windows, a help stack,
// changed settings, a pending allocation failure) is gone, and the blocks of
// the windows are given back.
#include "textwin/reset.h"

#include <gtest/gtest.h>

#include "textwin/form.h"
#include "textwin/keyboard.h"
#include "textwin/screen/cursor_memory.h"
#include "textwin/testing/window_fixture.h"

namespace textwin {
namespace {

using LibraryResetTest = WindowTest;

TEST_F(LibraryResetTest, EverythingGoesBackToItsStartAndTheWindowsBlocksAreFreed) {
  const std::size_t held = allocation::blocks_held();
  wopen(1, 1, 10, 30, 0, 0x1B, 0x1A);
  wshadow(0x08);
  wopen(5, 20, 15, 50, 1, 0x1B, 0x1A);
  HelpStack stack;
  _winfo.help = &stack;
  _winfo.tab_width = 4;
  _winfo.fill_char = '.';
  _winfo.esc_enabled = 0;
  _winfo.help_category = 9;
  _vinfo.via_bios = 1;
  hidecur();
  remembered_cursor() = RememberedCursor{1, 2};
  allocation::fail_nth(3);
  const Snapshot drawn = snapshot();

  reset_library();
  EXPECT_EQ(snapshot(), drawn);  // the screen is not touched
  EXPECT_EQ(allocation::blocks_held(), held);
  EXPECT_EQ(_winfo.active, nullptr);
  EXPECT_EQ(_winfo.total, 0);
  EXPECT_EQ(_winfo.last_handle, 0);
  EXPECT_EQ(_winfo.help, nullptr);
  EXPECT_EQ(_winfo.help_category, 0);
  EXPECT_EQ(_winfo.error, WERR_NONE);
  EXPECT_EQ(_winfo.tab_width, 8);
  EXPECT_EQ(_winfo.fill_char, ' ');
  EXPECT_EQ(_winfo.esc_enabled, 1);
  EXPECT_EQ(_vinfo.via_bios, 0);
  EXPECT_EQ(remembered_cursor().start, 6);
  EXPECT_EQ(remembered_cursor().end, 7);
  EXPECT_EQ(wopen(0, 0, 3, 3, 0, 0x1B, 0x1A), 1);  // handles count from 1 again
  EXPECT_FALSE(allocation::failure_happened());
}

// Forms left unread are given back too: on an open window, stacked, and on
// a window that was closed under them (wclose leaves a form alone).
TEST_F(LibraryResetTest, FormsLeftOnWindowsAreGivenBack) {
  const std::size_t held = allocation::blocks_held();
  char texts[3][8] = {"a", "b", "c"};
  wopen(1, 1, 10, 30, 0, 0x1B, 0x1A);
  winpbeg(0x3F, 0x4F);
  winpdef(0, 0, texts[0], "###", 0, 1, nullptr, 0);
  winpbeg(0x3F, 0x4F);
  winpdef(1, 0, texts[1], "###", 0, 1, nullptr, 0);
  wopen(5, 20, 15, 50, 1, 0x1B, 0x1A);
  winpbeg(0x3F, 0x4F);
  winpdef(0, 0, texts[2], "###", 0, 1, nullptr, 0);
  const std::size_t with_forms = allocation::blocks_held();
  wclose();
  EXPECT_EQ(allocation::blocks_held(), with_forms - 2);  // only the window's record and saved area
  reset_library();
  EXPECT_EQ(allocation::blocks_held(), held);
}

TEST_F(LibraryResetTest, TheAllocationPointFailsOnlyTheNthAllocationFromNow) {
  allocation::fail_nth(2);
  void* first = allocation::allocate_bytes(8);
  EXPECT_NE(first, nullptr);
  EXPECT_FALSE(allocation::failure_happened());
  EXPECT_EQ(allocation::allocate_bytes(8), nullptr);
  EXPECT_TRUE(allocation::failure_happened());
  void* third = allocation::allocate_bytes(8);
  EXPECT_NE(third, nullptr);
  const std::size_t held = allocation::blocks_held();
  allocation::release(first);
  allocation::release(third);
  allocation::release(nullptr);
  EXPECT_EQ(allocation::blocks_held(), held - 2);
  EXPECT_EQ(allocation::allocate<CellWord>(static_cast<std::size_t>(-1) / 2 + 1), nullptr);
}

}  // namespace
}  // namespace textwin
