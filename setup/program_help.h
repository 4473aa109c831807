// SKIMCFG's command line: it takes no arguments and ignores any it is given,
// except a first argument that asks for help (/?, -h or --help), which prints
// what the program does, its file and its keys instead of starting it.
#pragma once

#include <string_view>

namespace skimcfg {

bool asks_for_help(int argc, const char* const* argv);

// The help, lines ending in a line feed.
extern const std::string_view kProgramHelp;

}  // namespace skimcfg
