#include "textwin/terminal/session/terminal_modes.h"

#include <gtest/gtest.h>

namespace textwin::platform {
namespace {

TermInfo entry(const char* term, bool utf8) {
  TermInfo info;
  std::string why;
  EXPECT_TRUE(load_terminfo(term, utf8, info, why)) << why;
  return info;
}

bool before(const std::string& bytes, std::string_view first, std::string_view second) {
  const auto a = bytes.find(first);
  const auto b = bytes.find(second);
  return a != std::string::npos && b != std::string::npos && a < b;
}

TEST(TerminalModes, XtermEntersTheAlternateScreenWithKeyModesAndLeavesInReverse) {
  const TermInfo info = entry("xterm-256color", true);
  TerminalModes modify_other_keys;
  modify_other_keys.modify_other_keys = true;
  const std::string enter = enter_bytes(info, modify_other_keys);
  EXPECT_TRUE(enter.starts_with(info.smcup));
  EXPECT_NE(enter.find(kModifyOtherKeysOn), std::string::npos);
  EXPECT_NE(enter.find(info.smkx), std::string::npos);
  EXPECT_NE(enter.find(info.rmam), std::string::npos);
  EXPECT_EQ(query_bytes({}), "\x1b[?u\x1b[c");
  TerminalModes asks_who;
  asks_who.asks_who = true;
  EXPECT_EQ(query_bytes(asks_who), "\x1b[?u\x1b[>c\x1b[c");

  const std::string leave = leave_bytes(info, modify_other_keys);
  EXPECT_TRUE(leave.ends_with(info.rmcup));
  EXPECT_EQ(leave.find(kKittyPop), std::string::npos) << "nothing pushed, nothing popped";
  EXPECT_TRUE(before(leave, kModifyOtherKeysOff, info.rmcup));
  for (const auto& part :
       {info.rmkx, info.smam, info.output.sgr0, std::string("\x1b[0 q"), info.output.cnorm}) {
    EXPECT_NE(leave.find(part), std::string::npos) << part.substr(1);
  }

  const std::string pushed = leave_bytes(info, {false, true});
  EXPECT_TRUE(pushed.starts_with(kKittyPop));
  EXPECT_EQ(pushed.find(kKittyPop, 1), std::string::npos) << "popped exactly once";
  EXPECT_TRUE(before(pushed, kKittyPop, info.rmcup));
}

// Until the terminal has answered the queries neither key mode is on, and
// a mode never sent is never reset (st and kitty would complain of both).
TEST(TerminalModes, NoKeyModeBeforeItIsDecided) {
  const TermInfo info = entry("xterm-256color", true);
  for (const TerminalModes& modes : {TerminalModes{}, TerminalModes{false, true}}) {
    EXPECT_EQ(enter_bytes(info, modes).find("\x1b[>4"), std::string::npos);
    EXPECT_EQ(leave_bytes(info, modes).find("\x1b[>4"), std::string::npos);
  }
}

TEST(TerminalModes, TheLinuxConsoleGetsItsKeypadAndNoQueries) {
  const TermInfo info = entry("linux", true);
  const TerminalModes console{true, false};
  const std::string enter = enter_bytes(info, console);
  EXPECT_NE(enter.find(kKeypadApplication), std::string::npos);
  EXPECT_EQ(enter.find(kModifyOtherKeysOn), std::string::npos);
  EXPECT_EQ(query_bytes(console), "");
  const std::string leave = leave_bytes(info, console);
  EXPECT_NE(leave.find(kKeypadNumeric), std::string::npos);
  EXPECT_EQ(leave.find(kModifyOtherKeysOff), std::string::npos);
  EXPECT_NE(leave.find(info.output.cnorm), std::string::npos);
}

// Alt as an Esc prefix is asked of xterm and its kin only, its old value
// saved first and put back on leaving.
TEST(TerminalModes, MetaSendsEscapeInXtermOnly) {
  const TermInfo info = entry("xterm-256color", true);
  const TerminalModes xterm{false, false, true};
  EXPECT_NE(enter_bytes(info, xterm).find(kMetaSendsEscapeOn), std::string::npos);
  EXPECT_TRUE(before(leave_bytes(info, xterm), kMetaSendsEscapeBack, info.rmcup));
  EXPECT_EQ(enter_bytes(info, {}).find("1036"), std::string::npos);
  EXPECT_EQ(leave_bytes(info, {}).find("1036"), std::string::npos);
  for (const char* term : {"xterm", "xterm-256color", "xterm-direct"}) {
    EXPECT_TRUE(has_meta_sends_escape(term));
  }
  for (const char* term : {"xterm-kitty", "tmux-256color", "screen", "linux", "rxvt-unicode", "vt100"}) {
    EXPECT_FALSE(has_meta_sends_escape(term)) << term;
  }
}

// The screen is cleared in the terminal's own colours before the normal
// screen comes back: on a terminal without an alternate screen that is the
// screen the shell goes on with.
TEST(TerminalModes, LeavingClearsTheScreenFirst) {
  for (const char* term : {"xterm-256color", "linux", "vt100"}) {
    SCOPED_TRACE(term);
    const TermInfo info = entry(term, true);
    const std::string leave = leave_bytes(info, {});
    ASSERT_FALSE(info.clear.empty());
    EXPECT_TRUE(leave.ends_with(info.output.sgr0 + info.clear + info.cursor_reset + info.rmcup));
  }
}

TEST(TerminalModes, LineDrawingIsEnabledAndLeftWithoutUtf8) {
  const TermInfo info = entry("tmux-256color", false);
  ASSERT_FALSE(info.enacs.empty());
  EXPECT_TRUE(enter_bytes(info, {}).ends_with(info.enacs));
  EXPECT_NE(leave_bytes(info, {}).find(info.output.rmacs), std::string::npos);
  EXPECT_EQ(enter_bytes(entry("tmux-256color", true), {}).find(info.enacs), std::string::npos);
}

}  // namespace
}  // namespace textwin::platform
