// The help-category stack: without one every operation reports WERR_NOHELP
// and changes nothing else; with one installed (as only a test does), 20
// categories pushed and popped in order, then full and empty.
#include <gtest/gtest.h>

#include "textwin/keyboard.h"
#include "textwin/testing/window_fixture.h"

namespace textwin {
namespace {

using HelpStackTest = WindowTest;

TEST_F(HelpStackTest, WithoutAStackEveryOperationReportsNoHelp) {
  _winfo.help_category = 5;
  EXPECT_EQ(whelpush(), WERR_NOHELP);
  EXPECT_EQ(_winfo.error, WERR_NOHELP);
  // Cleared between calls, so that each check of _winfo.error sees the code its own call stored
  // and not one left by the call before.
  _winfo.error = WERR_NONE;
  EXPECT_EQ(whelpushc(9), WERR_NOHELP);
  EXPECT_EQ(_winfo.error, WERR_NOHELP);
  _winfo.error = WERR_NONE;
  EXPECT_EQ(whelpop(), WERR_NOHELP);
  EXPECT_EQ(_winfo.error, WERR_NOHELP);
  EXPECT_EQ(_winfo.help_category, 5);
  EXPECT_EQ(_winfo.help, nullptr);
}

TEST_F(HelpStackTest, CategoriesComeBackNewestFirstUntilTheStackIsEmpty) {
  HelpStack stack;
  _winfo.help = &stack;
  _winfo.help_category = 3;
  EXPECT_EQ(whelpush(), WERR_NONE);
  EXPECT_EQ(whelpushc(7), WERR_NONE);
  EXPECT_EQ(whelpushc(-2), WERR_NONE);
  EXPECT_EQ(stack.top, 2);
  const int expected[] = {-2, 7, 3};
  for (const int category : expected) {
    EXPECT_EQ(whelpop(), WERR_NONE);
    EXPECT_EQ(_winfo.help_category, category);
  }
  // A value other than the WERR_NONE the last pop stored, so the check below shows that the
  // refused pop writes its own code.
  _winfo.error = 77;
  EXPECT_EQ(whelpop(), WERR_HELPEMPTY);
  EXPECT_EQ(_winfo.error, WERR_HELPEMPTY);
  // The refused pop returns before it reads a slot, so the category from the last good pop stays.
  EXPECT_EQ(_winfo.help_category, 3);
  EXPECT_EQ(stack.top, -1);
}

TEST_F(HelpStackTest, TwentyCategoriesFillTheStackAndAPushTooManyChangesNothing) {
  HelpStack stack;
  _winfo.help = &stack;
  for (int i = 0; i < kHelpStackSlots; ++i) {
    EXPECT_EQ(whelpushc(100 + i), WERR_NONE) << i;
  }
  // With top at 19 the push is refused before top moves or a slot is written.
  EXPECT_EQ(whelpushc(999), WERR_HELPFULL);
  EXPECT_EQ(_winfo.error, WERR_HELPFULL);
  // whelpush hands its category to whelpushc, so it meets the same limit.
  _winfo.help_category = 998;
  EXPECT_EQ(whelpush(), WERR_HELPFULL);
  EXPECT_EQ(stack.top, kHelpStackSlots - 1);
  EXPECT_EQ(whelpop(), WERR_NONE);
  // Slot 19 still holds 100 + 19; neither 999 nor 998 reached it.
  EXPECT_EQ(_winfo.help_category, 119);
  // The pop took top down to 18, so one push fits again and puts 119 back into slot 19.
  EXPECT_EQ(whelpush(), WERR_NONE);
  EXPECT_EQ(stack.categories[kHelpStackSlots - 1], 119);
}

}  // namespace
}  // namespace textwin
