// The dispatch on the first word of the command line: "/?" exactly, or HELP
// in any case, shows the help screen; /NEW in any case regenerates; anything
// else, no word included, converts. The words that every Linux program
// answers are taken too, exactly as spelt: --help and -h show the help
// screen, --version the program's name and version.
#pragma once

#include <string>
#include <string_view>

#include "dropfix/console.h"

namespace dropfix {

enum class Action { Help, Version, Regenerate, Convert };

// The arguments as the one command tail DOS hands over: joined by blanks.
std::string CommandTail(int argc, const char* const* argv);

// Words are runs of bytes above 0x20; there is no quoting.
std::string FirstWord(std::string_view command_tail);

// A copy of at most 255 characters with the ASCII letters a to z in upper
// case; every other byte, letters outside ASCII included, as it was, so that
// a word with letters outside ASCII is compared with them unchanged.
inline constexpr std::size_t kMaxStringLength = 255;
std::string UpperCase(std::string_view text);

Action ChooseAction(std::string_view word);

// The help screen, the version line, or the procedure under the directory's lock
// (run_lock.h).
Ending RunAction(Action action, Console& console);

// The whole run of a command line: the action its first word chooses, a
// break pressed meanwhile seen once more at the end, the console's colours
// put back. The main of each system starts it and reports its ending.
Ending RunCommandLine(int argc, const char* const* argv, Console& console);

}  // namespace dropfix
