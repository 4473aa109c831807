// Dropfix's codes from terminfo entries that no machine has, compiled into
// a directory of the test's own that TERMINFO names.
#include "dropfix/terminal_codes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/compiled_terminfo.h"
#include "tests/support/files.h"
#include "tests/support/temp_directory.h"

namespace dropfix {
namespace {

// The ANSI number of each PC colour: blue and red change places.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

class MadeEntry : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("TERMINFO", dir_.path().c_str(), 1); }
  void TearDown() override {
    ::unsetenv("TERMINFO");
    ::close(null_);
  }
  std::optional<TerminalCodes> Codes(const std::string& setaf) {
    const test_support::TerminfoEntry entry{
        "made-entry",
        {},
        {{"colors", 8}},
        {{"clear", "\x1b[H\x1b[2J"}, {"setaf", setaf}, {"sgr0", "\x1b[m"}}};
    std::filesystem::create_directories(dir_.path() / "m");
    test_support::put_file(dir_ / test_support::terminfo_file(entry.name),
                           test_support::compiled_terminfo(entry));
    return LoadTerminalCodes(null_, "made-entry");
  }

 private:
  test_support::TempDirectory dir_{"terminal-codes"};
  int null_ = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
};

// setaf takes one parameter; one that names more has the others as 0, as
// SKIMCFG's screen fills them in, never whatever tiparm would find where no
// argument was passed.
TEST_F(MadeEntry, ASetafNamingMoreParametersHasTheOthersAsZero) {
  struct Row {
    const char* setaf;
    bool uses_colour;  // %p1 is in it
  };
  for (const Row row : {Row{"\x1b[3%p2%dm", false}, Row{"\x1b[3%p1%p2%+%p9%+%dm", true}}) {
    const std::optional<TerminalCodes> codes = Codes(row.setaf);
    ASSERT_TRUE(codes) << row.setaf;
    for (unsigned pc = 0; pc < 16; ++pc) {
      const int ansi = row.uses_colour ? kAnsiOfPc[pc & 7] : 0;
      EXPECT_EQ(codes->color[pc], "\x1b[3" + std::to_string(ansi) + "m") << row.setaf << " PC colour " << pc;
    }
  }
}

// A setaf that asks for a string parameter (%s, %l) gives no colours:
// tiparm would read the colour's number as a pointer.
TEST_F(MadeEntry, ASetafAskingForAStringParameterGivesNoColours) {
  for (const char* setaf : {"\x1b[3%p1%sm", "\x1b[3%l%p1%dm"}) {
    const std::optional<TerminalCodes> codes = Codes(setaf);
    ASSERT_TRUE(codes) << setaf;  // it still clears the screen
    EXPECT_EQ(codes->clear, "\x1b[H\x1b[2J");
    EXPECT_EQ(codes->color[1], "") << setaf;
  }
}

}  // namespace
}  // namespace dropfix
