// Dropfix's help screen in an 80 x 25 pseudo-terminal whose shell left a
// background colour behind: the screen is cleared in that background, the
// 23 lines stand in green on it, and the cursor waits at the start of the
// line after them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/pty/pty_harness.h"
#include "tests/support/temp_directory.h"
#include "tests/support/test_names.h"

namespace {

using pty::Colour;

// The shell's last word before the program: blue background (SGR 44).
std::unique_ptr<pty::Session> HelpAfterBlueBackground(const std::string& dir, const std::string& term) {
  pty::Options options;
  options.term = term;
  options.argv = {"/bin/sh", "-c", "printf '\\033[44m'; exec \"$0\" '/?'", DROPFIX_BINARY};
  options.cwd = dir;
  std::string error;
  auto session = pty::Session::start(options, &error);
  EXPECT_TRUE(session) << error;
  return session;
}

// Sixteen colours, and eight with the intensity as bold.
class DropfixScreen : public ::testing::TestWithParam<std::string> {};

TEST_P(DropfixScreen, HelpKeepsTheBackgroundAndEndsOnTheLineAfterIt) {
  const test_support::TempDirectory dir("dropfix-screen");
  const auto session = HelpAfterBlueBackground(dir.path(), GetParam());
  ASSERT_TRUE(session);
  ASSERT_TRUE(session->wait_exit());
  EXPECT_EQ(session->exit_code(), 0);
  EXPECT_EQ(session->row_text(0).substr(0, 57), "     .............Bramble's Dropfix converter............");
  EXPECT_EQ(session->row_text(22).substr(0, 40), std::string(28, ' ') + "Dropfix /New");
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      const pty::Cell cell = session->cell(row, col);
      ASSERT_EQ(cell.bg, Colour::palette_index(4)) << row << "," << col;
      if (cell.utf8() != " ") {
        ASSERT_EQ(cell.fg, Colour::palette_index(2)) << row << "," << col;
        ASSERT_LT(row, 23);
      }
    }
  }
  EXPECT_EQ(session->cursor().row, 23);
  EXPECT_EQ(session->cursor().col, 0);
}

INSTANTIATE_TEST_SUITE_P(Dropfix, DropfixScreen, ::testing::Values("xterm-256color", "xterm", "linux"),
                         [](const auto& param_info) {
                           return test_support::term_test_name(param_info.param);
                         });

}  // namespace
