// Linked into a test program every test of which runs a program in a
// pseudo-terminal: where the machine cannot open one, every test is skipped
// with the reason before any runs. gtest shows no test as skipped then, so
// the line that CTest takes for a skip is written here.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/machine_can.h"

namespace {

class NeedsPseudoTerminal : public ::testing::Environment {
 public:
  void SetUp() override {
    if (const auto why = test_support::no_pseudo_terminal()) {
      std::printf("[  SKIPPED ] every test: %s\n", why->c_str());
      GTEST_SKIP() << *why;
    }
  }
};

[[maybe_unused]] const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new NeedsPseudoTerminal);

}  // namespace
