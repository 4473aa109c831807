// A character typed into a field goes out as its one byte, in the colours
// of the field being edited: right after the form first shows, after a stop
// and `fg` (the terminal's attributes were reset meanwhile), and after a
// resize (the screen drawn again from a cleared terminal). SKIMCFG runs
// under a shell in the pty harness, as a sysop starts it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "tests/pty/pty_harness.h"
#include "tests/skimcfg_session.h"
#include "tests/support/temp_directory.h"

namespace skimcfg::test {
namespace {

using pty::Colour;
using pty::Session;
constexpr std::chrono::milliseconds kQuiet{150};

class TypingBytes : public testing::Test {
 protected:
  test_support::TempDirectory dir{"typing-bytes"};
  std::unique_ptr<Session> s;

  // Types c at the cursor: the bytes the program wrote for it, once the
  // cursor stands behind it and the program is quiet.
  std::size_t typed(char c) {
    const int row = s->cursor().row;
    const int col = s->cursor().col;
    const std::size_t before = s->bytes_written();
    EXPECT_TRUE(s->send(std::string(1, c)));
    EXPECT_TRUE(s->wait_until(
        [&](const Session& t) { return t.cursor().row == row && t.cursor().col == col + 1; }, kTimeout));
    EXPECT_TRUE(s->wait_quiet(kQuiet, kTimeout));
    const pty::Cell cell = s->cell(row, col);
    EXPECT_EQ(cell.utf8(), std::string(1, c));
    // White on red: the field being edited, in 16 colours.
    EXPECT_EQ(cell.fg, Colour::palette_index(15));
    EXPECT_EQ(cell.bg, Colour::palette_index(1));
    return s->bytes_written() - before;
  }

  void form_back() {
    ASSERT_TRUE(s->wait_until(
        [](const Session& t) {
          return t.alt_screen() && t.screen_contains(kFormTitle) && t.cursor().visible;
        },
        kTimeout))
        << s->screen_text();
    ASSERT_TRUE(s->wait_quiet(kQuiet, kTimeout));
  }
};

TEST_F(TypingBytes, ACharacterTypedIsItsByteAfterTheFormAStopAndAResize) {
  pty::Options options;
  options.argv = {"dash", "-i"};
  options.env.emplace_back("PS1", "sh$ ");
  s = start_skimcfg(dir.path(), options);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_for_text("sh$", kTimeout)) << s->screen_text();
  ASSERT_TRUE(s->send(std::string(SKIMCFG) + "\r"));
  ASSERT_TRUE(wait_for_form(*s)) << s->screen_text();
  ASSERT_TRUE(s->wait_quiet(kQuiet, kTimeout));
  EXPECT_EQ(typed('a'), 1u);
  ASSERT_TRUE(s->send("\x1a"));
  ASSERT_TRUE(s->wait_for_text("Stopped", kTimeout)) << s->screen_text();
  ASSERT_TRUE(s->send("fg\r"));
  form_back();
  EXPECT_EQ(typed('b'), 1u);
  ASSERT_TRUE(s->resize(30, 100));
  ASSERT_TRUE(
      s->wait_until([](const Session& t) { return t.cursor().col == kFieldColumn + 2 + 10; }, kTimeout))
      << s->screen_text();
  form_back();
  EXPECT_EQ(typed('c'), 1u);
  const std::size_t before_end = s->bytes_written();
  ASSERT_TRUE(s->send(pty::keys::Esc));
  // The shell's next prompt, which it writes once the program has ended.
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) {
        return !t.alt_screen() && t.output(before_end).find("sh$") != std::string_view::npos;
      },
      kTimeout));
  ASSERT_TRUE(s->send("exit\r"));
  EXPECT_TRUE(s->wait_exit(kTimeout));
}

}  // namespace
}  // namespace skimcfg::test
