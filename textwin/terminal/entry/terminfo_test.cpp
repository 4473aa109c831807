#include "textwin/terminal/entry/terminfo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace textwin::platform {
namespace {

std::string key(const TermInfo& info, const std::string& name) {
  const auto it =
      std::find_if(info.keys.begin(), info.keys.end(), [&](const auto& k) { return k.first == name; });
  return it == info.keys.end() ? std::string() : it->second;
}

TEST(Terminfo, XtermWithSixteenColoursAndCursorShapes) {
  TermInfo info;
  std::string why;
  ASSERT_TRUE(load_terminfo("xterm-256color", true, info, why)) << why;
  EXPECT_GE(info.output.colours, 16);
  EXPECT_EQ(info.output.setaf[1], "\x1b[31m");
  EXPECT_EQ(info.output.setaf[9], "\x1b[91m");
  EXPECT_EQ(info.output.setab[4], "\x1b[44m");
  EXPECT_EQ(info.output.cup(0, 0), "\x1b[1;1H");
  EXPECT_EQ(info.output.cup(24, 79), "\x1b[25;80H");
  // Expanded after the entry was released, for a terminal of any size.
  EXPECT_EQ(info.output.cup(59, 199), "\x1b[60;200H");
  EXPECT_EQ(info.output.hpa(150), "\x1b[151G");
  EXPECT_EQ(info.output.cuf(1), "\x1b[1C");
  EXPECT_EQ(info.output.cuf(120), "\x1b[120C");
  EXPECT_EQ(info.output.smul, "\x1b[4m");
  EXPECT_EQ(info.output.shape_block, "\x1b[1 q");
  EXPECT_EQ(info.output.shape_underline, "\x1b[3 q");
  EXPECT_TRUE(info.cursor_reset.starts_with("\x1b[0 q"));
  EXPECT_FALSE(info.smcup.empty());
  EXPECT_FALSE(info.rmcup.empty());
  EXPECT_EQ(key(info, "kcuu1"), "\x1bOA");
  EXPECT_EQ(key(info, "kLFT5"), "\x1b[1;5D");
  EXPECT_EQ(key(info, "kf10"), "\x1b[21~");
  EXPECT_FALSE(key(info, "kpDOT").empty());
}

TEST(Terminfo, EightColoursAndNoShapesOnTheLinuxConsole) {
  TermInfo info;
  std::string why;
  ASSERT_TRUE(load_terminfo("linux", true, info, why)) << why;
  EXPECT_EQ(info.output.colours, 8);
  EXPECT_EQ(info.output.setaf[8], "");
  EXPECT_EQ(info.output.shape_block, "");
  EXPECT_FALSE(info.output.cvvis.empty());
  EXPECT_EQ(key(info, "kbs"), "\x7f");
}

TEST(Terminfo, RefusesUnknownAndUnaddressableTerminals) {
  TermInfo info;
  std::string why;
  EXPECT_FALSE(load_terminfo("no-such-terminal-at-all", true, info, why));
  EXPECT_NE(why.find("TERM=no-such-terminal-at-all"), std::string::npos) << why;
  why.clear();
  EXPECT_FALSE(load_terminfo("dumb", true, info, why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(why.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace textwin::platform
