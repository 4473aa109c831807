// What a sysop reads about Dropfix's endings says the same everywhere: the
// exit codes in the README and the manual page, and the location of every
// halting step, in the manual page and in docs/dropfix.md, as the program
// prints it; and the node's batch file in the README is the one that ships.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dropfix/steps.h"
#include "tests/support/doc_tables.h"

namespace dropfix {
namespace {

using test_support::DocRow;

std::vector<DocRow> locations(const char* form) {
  std::vector<DocRow> rows;
  for (std::size_t i = 0; i < StepCount(); ++i) {
    char location[16];
    std::snprintf(location, sizeof location, form, unsigned{StepAt(i).segment}, unsigned{StepAt(i).offset});
    rows.push_back({location, std::string(StepAt(i).what)});
  }
  return rows;
}

TEST(Documents, EveryStepLocationIsListedAsTheReportNamesIt) {
  const std::string page = test_support::document(DROPFIX_PAGE);
  EXPECT_EQ(test_support::man_tagged_list(page, ".SH DIAGNOSTICS"), locations("%04X:%04X"));
  const std::string docs = test_support::document(DROPFIX_DOCS);
  EXPECT_EQ(test_support::markdown_table(docs, "| Location | Step |"), locations("`%04X:%04X`"));
}

TEST(Documents, TheReadmeAndTheManualPageListTheSameExitCodes) {
  const std::vector<DocRow> readme =
      test_support::markdown_table(test_support::document(PROJECT_README), "| Exit code | Ending |");
  EXPECT_EQ(readme.size(), 7u);
  EXPECT_EQ(test_support::man_tagged_list(test_support::document(DROPFIX_PAGE), ".SH EXIT STATUS"), readme);
}

// The README shows the node's batch file that the Windows zip holds, line
// for line.
TEST(Documents, TheReadmeShowsTheNodeBatchFileAsItShips) {
  const std::string readme = test_support::document(PROJECT_README);
  const std::size_t start = readme.find("```bat\n");
  ASSERT_NE(start, std::string::npos);
  const std::size_t from = start + 7;
  const std::size_t end = readme.find("```\n", from);
  ASSERT_NE(end, std::string::npos);
  std::string batch = test_support::document(NODE_BATCH_FILE);
  std::erase(batch, '\r');
  EXPECT_EQ(readme.substr(from, end - from), batch);
}

}  // namespace
}  // namespace dropfix
