// Putting a new content in place of a file of the current directory so that
// at every moment the name holds either the old file or the new one, whole:
// the new bytes go to a file created beside it, are flushed to disk, and the
// new file is renamed over the old one.
#pragma once

#include <string>
#include <string_view>

namespace skimcfg {

// Where a save stopped; none when the file is in place.
enum class SaveFailure {
  none,
  inspect,              // the existing file or the directory could not be examined
  not_a_file,           // the name is a directory or some other non-file
  read_only_file,       // the file has none of its write permission bits
  read_only_directory,  // the directory has none of its write permission bits
  create,               // the new file could not be created beside the old one
  write,                // writing or closing the new file failed (a full disk)
  sync,                 // the new file could not be flushed to disk
  rename,               // the new file could not take the old one's place
};

struct SaveResult {
  std::string file_name;
  SaveFailure failure = SaveFailure::none;
  int error = 0;  // errno of the failing call; 0 for a refusal

  bool saved() const { return failure == SaveFailure::none; }
  // One line, without line end, for standard error when the save failed:
  // "SKIMCFG: SKIM.CFG not saved: it is read-only".
  std::string message() const;
};

// Replaces the file `name` of the current directory with `bytes`, or creates
// it when there is none. A replaced file keeps its permission bits; a new one
// gets 0666 less the umask. A file or directory without write permission
// bits is refused untouched, also for root. On any failure the old file is
// left as it was and the new one is removed. `fd` holds the new file's
// descriptor while it is open and is -1 afterwards.
SaveResult replace_file(const std::string& name, std::string_view bytes, int& fd);

}  // namespace skimcfg
