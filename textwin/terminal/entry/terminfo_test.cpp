#include "textwin/terminal/entry/terminfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/compiled_terminfo.h"
#include "tests/support/files.h"
#include "tests/support/temp_directory.h"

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

// Entries that no machine has, compiled into a directory that TERMINFO
// names for the test.
class MadeEntry : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("TERMINFO", dir_.path().c_str(), 1); }
  void TearDown() override { ::unsetenv("TERMINFO"); }
  bool load(const std::map<std::string, std::string>& strings, TermInfo& info) {
    const test_support::TerminfoEntry entry{"made-entry", {}, {{"colors", 8}}, strings};
    std::filesystem::create_directories(dir_.path() / "m");
    test_support::put_file(dir_ / test_support::terminfo_file(entry.name),
                           test_support::compiled_terminfo(entry));
    std::string why;
    return load_terminfo(entry.name, true, info, why);
  }

 private:
  test_support::TempDirectory dir_{"terminfo-made"};
};

// A string filled in with numbers that asks for a string parameter (%s,
// %l) is taken as absent: tiparm would read the number as a pointer.
TEST_F(MadeEntry, StringsThatAskForStringParametersAreAbsent) {
  const std::map<std::string, std::string> good = {{"cup", "\x1b[%i%p1%d;%p2%dH"},
                                                   {"setaf", "\x1b[3%p1%dm"},
                                                   {"setab", "\x1b[4%p1%dm"},
                                                   {"Ss", "\x1b[%p1%d q"}};
  TermInfo info;
  ASSERT_TRUE(load(good, info));
  EXPECT_EQ(info.output.cup(5, 7), "\x1b[6;8H");
  EXPECT_EQ(info.output.colours, 8);
  EXPECT_EQ(info.output.shape_block, "\x1b[1 q");

  auto broken = good;
  broken["cup"] = "\x1b[%p1%s;%p2%sH";
  EXPECT_FALSE(load(broken, info));  // it cannot place the cursor

  broken = good;
  broken["setaf"] = "\x1b[3%l%p1%dm";
  broken["Ss"] = "\x1b[%p1%:-2s q";
  ASSERT_TRUE(load(broken, info));
  EXPECT_EQ(info.output.colours, 0);
  EXPECT_EQ(info.output.setaf[1], "");
  EXPECT_EQ(info.output.shape_block, "");
}

}  // namespace
}  // namespace textwin::platform
