// Names of the current directory found whatever their letter case, as DOS
// tools and emulators leave them ("EXITINFO.BBS", "skim.cfg"): an entry of
// exactly the name wins, otherwise an entry that differs from it only in the
// case of ASCII letters (bytes 0x80-0xFF must match as they are).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dosfiles {

// What a lookup found: the name, or none; and when the directory could not
// be searched for it (the exact name could not be looked at, the directory
// not listed to the end), the error, which leaves open whether the file is
// there.
struct Lookup {
  std::optional<std::string> name;
  int error = 0;

  bool failed() const { return error != 0; }
};

// The name under which `wanted` exists in the current directory, as an
// entry of any kind (a directory or a link included): `wanted` itself, else
// the matching entry lowest in byte order, so that the choice does not
// depend on the order of the directory. On a file system that ignores case,
// where `wanted` reaches a file spelt otherwise, the name is spelt as the
// directory spells it, so that a rewrite keeps that spelling.
Lookup look_up(std::string_view wanted);

// The same name; none when there is no such entry or the directory cannot
// be searched (Dropfix's directory search knows no difference).
inline std::optional<std::string> find_file(std::string_view wanted) { return look_up(wanted).name; }

// ASCII letters compared without case; every other byte exactly.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

}  // namespace dosfiles
