// Every entry of the system's terminfo database, for the tests that run
// the programs' readers of terminfo over all of them.
#pragma once

#include <string>
#include <vector>

namespace test_support {

// One name of each entry in the directories ncurses searches on Debian;
// aliases (links to one entry) count once.
std::vector<std::string> terminfo_entries();

}  // namespace test_support
