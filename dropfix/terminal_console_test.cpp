// The console against a pipe: which bytes each call sends (fake terminal
// codes stand for terminfo's), plain text without codes, UTF-8 or stand-ins,
// the break key and a failed write; and when colours are used at all.
#include "dropfix/terminal_console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "dropfix/break_key.h"

namespace dropfix {
namespace {

// Reads back whatever the console wrote into a pipe.
class ConsoleOutput : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(fds_), 0); }
  void TearDown() override {
    close(fds_[0]);
    if (fds_[1] >= 0) {
      close(fds_[1]);
    }
    ClearBreak();
  }
  std::string Drain() {
    close(fds_[1]);
    fds_[1] = -1;
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(fds_[0], buffer, sizeof buffer)) > 0;) {
      out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
  }
  int fds_[2] = {-1, -1};
};

TerminalCodes FakeCodes() {
  TerminalCodes codes;
  for (int i = 0; i < 16; ++i) {
    codes.color[static_cast<std::size_t>(i)] = "<c" + std::to_string(i) + ">";
  }
  codes.clear = "<clear>";
  codes.reset = "<reset>";
  return codes;
}

TEST_F(ConsoleOutput, ColourAndClearGoOutWithTheNextLine) {
  TerminalConsole console(fds_[1], FakeCodes(), false);
  console.SetTextColor(kGreen);
  console.ClearScreen();
  EXPECT_FALSE(console.WriteLine(Step::HelpLine, "one"));
  console.SetTextColor(kLightRed);
  EXPECT_FALSE(console.WriteLine(Step::HelpLine, "two"));
  console.Finish();
  EXPECT_EQ(Drain(), "<c2><clear>one\n<c12>two\n<reset>");
}

// Eight colours show the intensity as bold. Only a reset takes bold away,
// and it takes the background with it, so it comes only when bold must go.
TEST_F(ConsoleOutput, OnEightColoursBoldComesAndGoesWithTheIntensity) {
  TerminalCodes codes = FakeCodes();
  codes.bold = "<bold>";
  TerminalConsole console(fds_[1], codes, false);
  for (const int colour : {kGreen, kGreen, kLightGreen, kYellow, kRed, kLightCyan}) {
    console.SetTextColor(colour);
    EXPECT_FALSE(console.WriteLine(Step::HelpLine, "x"));
  }
  EXPECT_EQ(Drain(), "<c2>x\n<c2>x\n<bold><c10>x\n<c14>x\n<reset><c4>x\n<bold><c11>x\n");
}

TEST_F(ConsoleOutput, PlainTextHasNoColourAndNoClear) {
  TerminalConsole console(fds_[1], std::nullopt, false);
  console.SetTextColor(kGreen);
  console.ClearScreen();
  EXPECT_FALSE(console.WriteLine(Step::HelpLine, "one"));
  console.Finish();
  EXPECT_EQ(Drain(), "one\n");
}

// Without UTF-8 the upper half goes out as the screen's narrow stand-ins: a
// raw 0xC4 would be dropped by a UTF-8 terminal, leaving a blank line.
TEST_F(ConsoleOutput, CodePage437AsUtf8OrAsAsciiStandIns) {
  {
    TerminalConsole console(fds_[1], std::nullopt, true);
    EXPECT_FALSE(console.WriteLine(Step::HelpLine, "\xC4-\xB0\x82 A"));
  }
  {
    TerminalConsole console(fds_[1], std::nullopt, false);
    EXPECT_FALSE(console.WriteLine(Step::HelpLine, "\xC4-\xB0\x82 A"));
  }
  EXPECT_EQ(Drain(), "\u2500-\u2591\u00e9 A\n--#e A\n");
}

TEST_F(ConsoleOutput, BreakCompletesTheLineThenWritesCaret) {
  InstallBreakHandler();
  std::raise(SIGINT);
  TerminalConsole console(fds_[1], std::nullopt, false);
  const Stop stop = console.WriteLine(Step::HelpLine, "line");
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->kind, EndKind::Break);
  EXPECT_EQ(ExitCode(*stop), 255);
  EXPECT_EQ(Drain(), "line\n^C\n");
}

TEST(ConsoleOutputFailure, AFailedWriteHaltsWith101AtItsStep) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  TerminalConsole console(fds[0], std::nullopt, false);  // the read end cannot be written
  const Stop stop = console.WriteLine(Step::ConvertDoneLine, "x");
  close(fds[0]);
  close(fds[1]);
  ASSERT_TRUE(stop);
  EXPECT_EQ(*stop, Ending::Halted(101, Step::ConvertDoneLine));
}

TEST(ConsoleChoice, ColourOnlyOnAUsableTerminal) {
  EXPECT_TRUE(WantsColor(true, "xterm", nullptr));
  EXPECT_FALSE(WantsColor(false, "xterm", nullptr));
  EXPECT_FALSE(WantsColor(true, "xterm", "1"));
  EXPECT_TRUE(WantsColor(true, "xterm", ""));  // an empty NO_COLOR is no wish
  EXPECT_FALSE(WantsColor(true, "dumb", nullptr));
  EXPECT_FALSE(WantsColor(true, nullptr, nullptr));
  EXPECT_FALSE(WantsColor(true, "", nullptr));
}

}  // namespace
}  // namespace dropfix
