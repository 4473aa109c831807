// The main of every test program: GoogleTest's, in the test environment
// (test_environment.h), so that a test run from inside tmux, GNU screen, a
// kitty window or another locale runs as anywhere else.
#include <gtest/gtest.h>

#include "tests/support/test_environment.h"

int main(int argc, char** argv) {
  test_support::use_test_environment();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
