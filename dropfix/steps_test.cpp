// The run-time error report as it is printed, every location told apart
// from every other, and the exit code of each ending.
#include "dropfix/steps.h"

#include <gtest/gtest.h>

#include "dropfix/ending.h"

namespace dropfix {
namespace {

TEST(RuntimeError, ReportFormatAndStableUniqueLocations) {
  EXPECT_EQ(RuntimeErrorReport(5, Step::ConvertOpen), "Runtime error 005 at 0003:0060.\n");
  EXPECT_EQ(RuntimeErrorReport(101, Step::RegenWrite), "Runtime error 101 at 0004:0081.\n");
  for (std::size_t i = 0; i < StepCount(); ++i) {
    for (std::size_t j = i + 1; j < StepCount(); ++j) {
      EXPECT_FALSE(StepAt(i).segment == StepAt(j).segment && StepAt(i).offset == StepAt(j).offset)
          << StepAt(i).what << " / " << StepAt(j).what;
    }
  }
}

TEST(RuntimeError, ExitCodesOfTheEndings) {
  EXPECT_EQ(ExitCode(Ending::Chosen()), 0);
  EXPECT_EQ(ExitCode(Ending::NotSaved()), 1);
  EXPECT_EQ(ExitCode(Ending::Halted(100, Step::ConvertRead)), 100);
  EXPECT_EQ(ExitCode(Ending::Break()), 255);
}

}  // namespace
}  // namespace dropfix
