// The help, the manual page and the README say the same of the keys, the
// exit statuses, SKIM.CFG and Caps Lock: the rows are written once, in
// program_help.cpp, and the two documents are held to them here.
#include "setup/program_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "setup/settings.h"
#include "tests/support/doc_tables.h"

namespace skimcfg {
namespace {

using test_support::DocRow;
using test_support::one_line;

std::vector<DocRow> rows_of(std::span<const HelpRow> rows) {
  std::vector<DocRow> out;
  for (const HelpRow& row : rows) {
    out.push_back({std::string(row.what), std::string(row.means)});
  }
  return out;
}

bool says(const std::string& text, std::string_view words) {
  return one_line(text).find(std::string(words)) != std::string::npos;
}

TEST(ProgramHelp, TheManualPageListsTheSameKeysStatusesFileAndCapsLock) {
  const std::string page = test_support::document(SKIMCFG_PAGE);
  EXPECT_EQ(test_support::man_tagged_list(page, ".SH KEYS"), rows_of(help_keys()));
  EXPECT_EQ(test_support::man_tagged_list(page, ".SH EXIT STATUS"), rows_of(help_exit_statuses()));
  EXPECT_TRUE(says(page, kHelpFile));
  EXPECT_TRUE(says(page, kHelpCapsLock));
}

TEST(ProgramHelp, TheReadmeListsTheSameKeysStatusesFileAndCapsLock) {
  const std::string readme = test_support::document(PROJECT_README);
  EXPECT_EQ(test_support::markdown_table(readme, "| key | does |"), rows_of(help_keys()));
  EXPECT_EQ(test_support::markdown_table(readme, "| Exit status | Ending |"), rows_of(help_exit_statuses()));
  EXPECT_TRUE(says(readme, kHelpFile));
  EXPECT_TRUE(says(readme, kHelpCapsLock));
}

// Every row in two columns that an 80-column terminal shows unbroken.
TEST(ProgramHelp, TheHelpListsEveryRowWithinEightyColumns) {
  const std::string help = program_help();
  ASSERT_TRUE(help.starts_with("Usage: SKIMCFG\n")) << help;
  ASSERT_TRUE(help.ends_with("\n"));
  std::size_t line_start = 0;
  for (std::size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', line_start)) {
    EXPECT_LE(end - line_start, 79u) << help.substr(line_start, end - line_start);
    line_start = end + 1;
  }
  for (const auto rows : {help_keys(), help_exit_statuses()}) {
    for (const HelpRow& row : rows) {
      EXPECT_NE(help.find("\n  " + std::string(row.what) + "  "), std::string::npos) << row.what;
      EXPECT_TRUE(says(help, std::string(row.what) + " " + std::string(row.means))) << row.what;
    }
  }
  EXPECT_TRUE(says(help, kHelpFile));
  EXPECT_TRUE(says(help, kHelpCapsLock));
}

// The help, the manual page and the README count the settings as the form
// shows them, and the keys name the last field as the form's last row.
TEST(ProgramHelp, EveryTextCountsTheSettingsAndNamesTheLastField) {
  const std::string settings_shown = "the " + std::string(settings_in_words()) + " settings";
  EXPECT_TRUE(says(program_help(), "door's " + std::string(settings_in_words()) + " settings"));
  EXPECT_TRUE(says(test_support::document(SKIMCFG_PAGE), settings_shown));
  EXPECT_TRUE(says(test_support::document(PROJECT_README), settings_shown));
  std::string_view last = settings().back().label;
  last = last.substr(last.find_first_not_of("\n "));
  last = last.substr(0, last.find(':'));
  const auto enter = std::find_if(help_keys().begin(), help_keys().end(),
                                  [](const HelpRow& row) { return row.what == "Enter"; });
  ASSERT_NE(enter, help_keys().end());
  std::string named = "(";  // appended: g++ 12 at -O3 warns falsely about a literal added to a temporary
  named += last;
  named += ')';
  EXPECT_NE(enter->means.find(named), std::string_view::npos) << enter->means;
}

TEST(ProgramHelp, AFullOutputIsAFailureWithItsReason) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::string why;
  EXPECT_FALSE(write_help(full, why));
  EXPECT_EQ(why, "the help could not be written: No space left on device");
  std::fclose(full);
}

}  // namespace
}  // namespace skimcfg
