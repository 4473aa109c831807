#include "textwin/terminal/output/output_caps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace textwin::platform {
namespace {

// Filled in as asked for, each set of numbers once: a start that draws one
// screen pays for the places it goes to, not for every place there is.
TEST(ParameterizedString, FillsEachSetOfNumbersOnceWhenFirstAskedFor) {
  std::vector<std::pair<int, int>> fills;
  const ParameterizedString cup([&fills](int row, int col) {
    fills.emplace_back(row, col);
    return std::to_string(row) + ";" + std::to_string(col);
  });
  EXPECT_TRUE(fills.empty());
  EXPECT_EQ(cup(3, 7), "3;7");
  EXPECT_EQ(cup(7, 3), "7;3");
  EXPECT_EQ(cup(3, 7), "3;7");
  EXPECT_EQ(cup(-1, 0), "-1;0");
  EXPECT_EQ(fills, (std::vector<std::pair<int, int>>{{3, 7}, {7, 3}, {-1, 0}}));
}

TEST(ParameterizedString, OneTheTerminalLacksGivesNothing) {
  const ParameterizedString none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none(5), "");
}

}  // namespace
}  // namespace textwin::platform
