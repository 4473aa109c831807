// The fill-in of parameters: the forms terminals' moves, repeats, erases
// and colours take, each against its bytes and against tiparm's; what is
// left to tiparm is refused whole.
#include "textwin/terminal/entry/terminfo_params.h"

#include <gtest/gtest.h>

#include "textwin/terminal/entry/terminfo.h"

namespace textwin::platform {
namespace {

TEST(ParamString, FillsTheCommonFormsAsTiparmDoes) {
  const char* const xterm_setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  const struct {
    const char* cap;
    int p1, p2;
    const char* bytes;
  } cases[] = {
      {"\x1b[%i%p1%d;%p2%dH", 0, 0, "\x1b[1;1H"},             // cup, counted from 1
      {"\x1b[%i%p1%d;%p2%dH", 24, 79, "\x1b[25;80H"},         //
      {"\x1b[%i%p1%02d;%p2%03dH", 4, 5, "\x1b[05;006H"},      // fixed widths
      {"\x1b[%p1%3d;%p2%dH", 4, -5, "\x1b[  4;-5H"},          //
      {"\x1b=%p1%' '%+%c%p2%' '%+%c", 0, 10, "\x1b= *"},      // VT52: bytes offset by a space
      {"\x1b&a%p1%dy%p2%dC", 3, 7, "\x1b&a3y7C"},             // parameters in either order
      {"\x1b&a%p2%dc%p1%dY", 3, 7, "\x1b&a7c3Y"},             //
      {"%p1%c", 0, 0, "\x80"},                                // a NUL cannot go out
      {"%p1%c\x1b[%p2%{1}%-%db", 'A', 5, "A\x1b[4b"},         // rep
      {"100%%%p1%d", 5, 0, "100%5"},                          //
      {xterm_setaf, 3, 0, "\x1b[33m"},                        // conditionals
      {xterm_setaf, 11, 0, "\x1b[93m"},                       //
      {xterm_setaf, 100, 0, "\x1b[38;5;100m"},                //
      {"%?%p1%t%?%p2%tboth%eone%;%enone%;", 1, 1, "both"},    // nested
      {"%?%p1%t%?%p2%tboth%eone%;%enone%;", 1, 0, "one"},     //
      {"%?%p1%t%?%p2%tboth%eone%;%enone%;", 0, 1, "none"},    //
      {"%p1%!%d%p2%~%d%p1%p2%A%d%p1%p2%O%d", 0, 5, "1-601"},  // logic
      {"%?%p1%tyes%eno", 1, 0, "yes"},                        // no %; at the end
      {"%?%p1%tyes%eno", 0, 0, "no"},                         //
      {"%d%p1%d", 4, 0, "04"},                                // an empty stack gives 0
      {"%p1%p1%*%p2%-%d", 9, 1, "80"},                        //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cap);
    const auto steps = ParamString::read(c.cap);
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->format(c.p1, c.p2), c.bytes);
    EXPECT_EQ(steps->format(c.p1, c.p2), tiparm_filled(c.cap, c.p1, c.p2));
  }
}

// What tparm takes differently or needs more for, the caller gives to tparm.
TEST(ParamString, RefusesWhatItDoesNotTake) {
  for (const char* cap : {"%p1%s", "%p1%l%d", "\x1b[%i%d;%dH", "%p1%{10}%/%d", "%p1%{10}%m%d", "%p1%x",
                          "%p1%:-3d", "%p1%.2d", "%p1%Pa%ga%d", "abc%", "%{12", "%{}%d%p1", "%'a", "%p0%d"}) {
    EXPECT_FALSE(ParamString::read(cap)) << cap;
  }
  // Without parameters: only text.
  const auto plain = ParamString::read("\x1b[H\x1b[J");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->format(3, 4), "\x1b[H\x1b[J");
}

}  // namespace
}  // namespace textwin::platform
