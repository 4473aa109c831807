// The command line as DOS hands it over: first words out of tails of blanks
// and control bytes, and the action each word chooses.
#include "dropfix/dispatch.h"

#include <gtest/gtest.h>

namespace dropfix {
namespace {

// Table-driven checks of the path from argv to an action: CommandTail joins the arguments,
// FirstWord cuts out the first run of bytes above 0x20, and ChooseAction compares it through
// UpperCase. Each table row is one input with its expected result, and a failure prints that
// input.
TEST(Dispatch, FirstWordOfTheCommandTail) {
  const struct {
    std::string_view tail;
    std::string_view word;
  } cases[] = {
      {"", ""},
      {"   \t ", ""},
      {"/NEW extra", "/NEW"},
      {" \x01\x1f/new\x20more", "/new"},
      {std::string_view("\0/Old", 5), "/Old"},
      {"\"/NEW\"", "\"/NEW\""},  // no quoting
      {"/NEW\x7f", "/NEW\x7f"},
  };
  // The row that begins with a NUL gives its length, 5, because a plain literal would end at the
  // NUL and be empty.
  for (const auto& c : cases) {
    EXPECT_EQ(FirstWord(c.tail), c.word) << c.tail;
  }
}

TEST(Dispatch, ArgumentsJoinIntoOneTail) {
  const char* argv[] = {"Dropfix", "", "/NEW", "x"};
  // argv[0] is skipped and the empty argument still gets its blank, so the tail is " /NEW x" and
  // FirstWord must step over the leading blank.
  EXPECT_EQ(FirstWord(CommandTail(4, argv)), "/NEW");
  const char* none[] = {"Dropfix"};
  EXPECT_EQ(CommandTail(1, none), "");
}

TEST(Dispatch, ActionOfEachWord) {
  const struct {
    std::string_view word;
    Action action;
  } cases[] = {
      {"/?", Action::Help},
      {"help", Action::Help},
      {"Help", Action::Help},
      {"HELP", Action::Help},
      {"hElP", Action::Help},
      {"/help", Action::Convert},
      {"-?", Action::Convert},
      {"?", Action::Convert},
      {"/new", Action::Regenerate},
      {"/New", Action::Regenerate},
      {"/NEW", Action::Regenerate},
      {"/OLD", Action::Convert},
      {"NEW", Action::Convert},
      {"/NEWS", Action::Convert},
      {"/N", Action::Convert},
      {"", Action::Convert},
      {"/n\xC9W", Action::Convert},
      {"h\xC9lp", Action::Convert},
      {"--help", Action::Help},
      {"-h", Action::Help},
      {"--version", Action::Version},
      {"--HELP", Action::Convert},
      {"-H", Action::Convert},
      {"--Version", Action::Convert},
      {"-help", Action::Convert},
      {"--h", Action::Convert},
      {"-v", Action::Convert},
      {"-V", Action::Convert},
      {"--version=1", Action::Convert},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseAction(c.word), c.action) << c.word;
  }
}

TEST(UpperCase, OnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("/new"), "/NEW");
  EXPECT_EQ(UpperCase("az AZ 09 `{@["), "AZ AZ 09 `{@[");
  EXPECT_EQ(UpperCase("\xE4\xC3\xA4\x82"), "\xE4\xC3\xA4\x82");
  // UpperCase also cuts its result to 255 characters.
  EXPECT_EQ(UpperCase(std::string(300, 'a')), std::string(255, 'A'));
}

}  // namespace
}  // namespace dropfix
