// SKIM.CFG's directory as sysops' installations have it, chosen by a few
// bytes of a fuzz target's input and put in place in the current (private)
// directory: no file; the file, in its own spelling or another letter case,
// perhaps beside a second one of another case; a chain of the user's own
// links to it in a directory of its own; a link to nothing, a loop of
// links, another user's link; a directory or a pipe of the name; a file
// with a second hard link; a read-only file or directory; an extended
// attribute on the file; and the new files
// that a killed save left unfinished, beside entries that only look like
// them. And what the directory then holds, to compare after a run.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

enum class Shape : std::uint8_t {
  file,         // "SKIM.CFG"
  none,         // no entry of the name in any case
  other_case,   // "skim.cfg", "Skim.CFG", ...
  two_cases,    // two of other cases: the first in byte order is the one
  link_chain,   // SKIM.CFG -> d/... -> d/real.cfg, the user's own links
  dangling,     // SKIM.CFG -> d/nothing
  loop,         // SKIM.CFG -> loop -> SKIM.CFG
  foreign,      // SKIM.CFG -> d/real.cfg, the link another user's
  directory,    // a directory of the name
  pipe,         // a pipe of the name
  hard_linked,  // SKIM.CFG and d/other.cfg, one file
  count,
};

struct Installation {
  Shape shape = Shape::none;
  // The entry SKIMCFG is to find, in its spelling ("SKIM.CFG" when none).
  std::string name;
  // The regular file that the entry stands for, which a save replaces;
  // empty when there is none.
  std::string file;
  bool read_only_file = false;
  bool read_only_directory = false;
  // Unfinished new files planted beside the file: a save that holds the
  // lock removes them.
  std::vector<std::string> leftovers;

  // Whether a file is there to read (and to keep when it cannot be).
  bool has_file() const { return !file.empty(); }
  // The directory of the file (or of the name): "." or "d".
  std::string directory() const { return file.find('/') == std::string::npos ? "." : "d"; }
  // Whether the name stands for something that cannot be read as a file.
  bool unreadable() const;
};

// Puts the shape that the three bytes choose in place, the file (if there
// is one) holding `bytes`.
Installation install(std::uint8_t what, std::uint8_t how, std::uint8_t flags, std::string_view bytes);

// Every entry of the current directory and of its subdirectories, by path:
// its kind, permission bits, owner, what it holds (a file's bytes, a link's
// text) and a file's extended attributes.
struct Entry {
  char kind;  // 'f' file, 'l' link, 'd' directory, 'p' pipe, '?' other
  mode_t mode;
  uid_t owner;
  std::string holds;
  std::string attributes;  // "name=value\n" for each, in the order listed
  bool operator==(const Entry&) const = default;
};
using Tree = std::map<std::string, Entry>;
Tree snapshot();

// Whether the path names an unfinished new file of the leaf's naming.
bool is_unfinished(const std::string& path);

}  // namespace fuzz
