// The directory search for the drop files' names in the current directory,
// found whatever their letter case (dosfiles/file_lookup.h): an entry of
// exactly the name wins, otherwise an entry that differs only in the case of
// ASCII letters. A name is cut to its first 79 characters first. Any entry
// counts (a directory, a hidden or read-only file, a link); any failure of
// the search counts as not found.
#pragma once

#include <string>
#include <string_view>

namespace dropfix {

inline constexpr std::size_t kMaxNameLength = 79;

struct FoundName {
  std::string name;     // the entry's own spelling, or the wanted one when none
  bool exists = false;  // an entry of any kind, a directory or a link included
  // The errno of a search that failed, which leaves open whether the file
  // is there in another case: a file replaced must not be made anew beside
  // it under the wanted spelling.
  int error = 0;
};

FoundName LocateName(std::string_view wanted);

// Whether the search finds an entry of the name.
bool FileExists(std::string_view name);

}  // namespace dropfix
