// A terminfo entry in the compiled form that ncurses reads (term(5): the
// legacy format with 16-bit numbers, and ncurses' extended strings after
// it), for tests and fuzz targets that give the programs' readers entries
// no machine has: put under DIR/<first letter of the name>/<name>, with
// TERMINFO=DIR, setupterm reads it by its name.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace test_support {

struct TerminfoEntry {
  std::string name;                            // the name TERM gives
  std::vector<std::string> flags;              // standard booleans set ("bce", "hc")
  std::map<std::string, int> numbers;          // standard numbers (-2 cancels one)
  std::map<std::string, std::string> strings;  // standard or extended ("Ss", "BE")
};

std::string compiled_terminfo(const TerminfoEntry& entry);

// Where setupterm looks for the entry of that name under TERMINFO.
std::string terminfo_file(const std::string& name);

}  // namespace test_support
