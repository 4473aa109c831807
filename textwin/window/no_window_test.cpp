// With no window open, every operation that needs one reports WERR_NOWINDOW
// and touches neither the screen nor the cursor; the position tests say
// "invalid" and leave the status alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "textwin/output.h"
#include "textwin/testing/window_fixture.h"

namespace textwin {
namespace {

using NoWindowTest = WindowTest;

TEST_F(NoWindowTest, EveryOperationThatNeedsAWindowReportsNoWindow) {
  // A refused wreadcur must leave its outputs alone; starting both at -7 lets the checks after the
  // loop tell an untouched variable from one set to 0.
  int row = -7;
  int col = -7;
  const struct {
    const char* name;
    std::function<std::int16_t()> call;
  } cases[] = {
      {"wclose", [] { return wclose(); }},
      {"wcloseall", [] { return wcloseall(); }},
      {"wtitle", [] { return wtitle("Title", kTitleCentre, 0x1E); }},
      {"wtitle null", [] { return wtitle(nullptr, kTitleCentre, 0x1E); }},
      {"wshadow", [] { return wshadow(0x08); }},
      {"wshadoff", [] { return wshadoff(); }},
      {"wtextattr", [] { return wtextattr(0x1E); }},
      {"wgotoxy", [] { return wgotoxy(0, 0); }},
      {"wpgotoxy", [] { return wpgotoxy(0, 80); }},
      {"wreadcur", [&] { return wreadcur(row, col); }},
      {"wputc", [] { return wputc('x'); }},
      {"wputc bell", [] { return wputc('\a'); }},
      {"wputs",
       [] {
         // The text holds a bell and a clear of the whole interior, so work begun before the check
         // for a window would show as a byte on stdout or as changed cells.
         return wputs(
             "text\a\x1b"
             "EW");
       }},
      {"wprintf", [] { return wprintf("%s\a", "text"); }},
      {"wprintc", [] { return wprintc(0, 0, 0x1E, 'x'); }},
      {"wdupc", [] { return wdupc('x', 3); }},
      {"wdupc none", [] { return wdupc('x', 0); }},
      {"wclreol", [] { return wclreol(); }},
      {"wclreos", [] { return wclreos(); }},
      {"wcclear", [] { return wcclear(0x1E); }},
      {"wscroll", [] { return wscroll(1, 1); }},
  };
  // On a painted screen a stray blank or clear changes the snapshot; on an empty one it could go
  // unnoticed.
  paint_background();
  const Snapshot before = snapshot();
  for (const auto& c : cases) {
    // Reset before each call, so that the status checked below is not the one the previous case
    // left.
    _winfo.error = WERR_NONE;
    EXPECT_EQ(c.call(), WERR_NOWINDOW) << c.name;
    EXPECT_EQ(_winfo.error, WERR_NOWINDOW) << c.name;
    EXPECT_EQ(snapshot(), before) << c.name;
  }
  EXPECT_EQ(row, -7);
  EXPECT_EQ(col, -7);
  EXPECT_EQ(screen.stdout_bytes(), "");
  EXPECT_EQ(_winfo.total, 0);
  EXPECT_EQ(_winfo.last_handle, 0);
}

TEST_F(NoWindowTest, PositionTestsSayInvalidAndLeaveTheStatus) {
  // An arbitrary mark: a position test that reported any status, even WERR_NONE, would overwrite
  // it.
  _winfo.error = 77;
  EXPECT_EQ(wchkrow(0), 1);
  EXPECT_EQ(wchkcol(0), 1);
  EXPECT_EQ(wchkcoord(0, 0), 1);
  EXPECT_EQ(_winfo.error, 77);
}

TEST_F(NoWindowTest, AfterTheLastWindowClosesOperationsReportNoWindowAgain) {
  // wputs goes by _winfo.total, so closing the only window must bring that count back to 0.
  wopen(2, 2, 8, 30, 0, 0x1B, 0x1A);
  wclose();
  EXPECT_EQ(wputs("x"), WERR_NOWINDOW);
  EXPECT_EQ(wgotoxy(0, 0), WERR_NOWINDOW);
}

}  // namespace
}  // namespace textwin
