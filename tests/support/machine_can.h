// What the machine the tests run on lets them do, found by trying it once
// (a package build's environment may allow neither): open a pseudo-terminal
// (there may be no /dev/pts), and trace a program with strace (ptrace may be
// forbidden, and a program that is itself being traced cannot trace). Each
// gives nothing where it can, and the reason, for a skip, where it cannot.
#pragma once

#include <optional>
#include <string>

namespace test_support {

std::optional<std::string> no_pseudo_terminal();
// strace: the program, by path or looked up on PATH.
std::optional<std::string> no_tracing(const std::string& strace = "strace");

}  // namespace test_support

// In a test body or a fixture's SetUp: skips the test, with the reason,
// where the machine cannot do it.
#define SKIP_WITHOUT_PSEUDO_TERMINAL()                                   \
  do {                                                                   \
    if (const auto skip_reason = ::test_support::no_pseudo_terminal()) { \
      GTEST_SKIP() << *skip_reason;                                      \
    }                                                                    \
  } while (false)
#define SKIP_WITHOUT_TRACING(strace)                                   \
  do {                                                                 \
    if (const auto skip_reason = ::test_support::no_tracing(strace)) { \
      GTEST_SKIP() << *skip_reason;                                    \
    }                                                                  \
  } while (false)
