// The environment of every program that a test starts, and of the tests
// themselves: nothing of the tester's shell, multiplexer, terminal or locale
// (TMUX, STY, TERM, TERM_PROGRAM, COLORTERM, NO_COLOR, ESCDELAY, LINES,
// COLUMNS, LANG, LC_*, KITTY_WINDOW_ID, VTE_VERSION, TERMINFO ...), only
// the few variables that say where things are and how the sanitizers run,
// and then what the test sets on purpose. The one place that says which
// variables a test inherits.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_support {

// The variables taken over from the environment, where they are set: where
// programs and temporary files are found, whose the home is, and the
// sanitizers' options.
std::span<const std::string_view> kept_variables();

using Setting = std::pair<std::string, std::string>;

// The kept variables of this process's environment, then the settings
// (a setting of a kept variable replaces it), as NAME=VALUE strings.
std::vector<std::string> test_environment(std::span<const Setting> settings = {});

// This process's own environment reduced to the kept variables: the tests'
// main calls it first, so that what a test reads with getenv() and every
// program it starts (through the runners or a shell) sees only what the
// test means.
void use_test_environment();

}  // namespace test_support
