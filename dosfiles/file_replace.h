// Putting a new content in place of a file of the current directory so that
// at every moment the name holds either the old file or the new one, whole:
// the new bytes go to a file created beside it (exclusively, so a planted
// link is never followed), are flushed to disk, and the new file is renamed
// over the old name; the directory is flushed last, so that the rename too
// survives a crash. A replaced file keeps its permission bits, a new one gets
// 0666 less the umask. Refused untouched, also for root: a read-only file, a
// read-only directory (read_only.h), and a name that is not a regular file
// (a directory, pipe, device or socket, also behind a link). A link to a
// regular file is itself replaced, never written through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace dosfiles {

// Where a replacement stopped; none when the new file is in place.
enum class ReplaceFailure {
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

struct ReplaceResult {
  ReplaceFailure failure = ReplaceFailure::none;
  int error = 0;  // errno of the failing call; 0 for a refusal

  bool done() const { return failure == ReplaceFailure::none; }
  // Refused by the rules before anything was created.
  bool refused() const;
};

// One replacement in steps, for a writer that produces its bytes in pieces.
// Until commit() nothing has touched the old file; a replacement that is not
// committed removes its new file again.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement() { abandon(); }

  // Checks `name` against the rules and creates the new file beside it.
  ReplaceResult begin(const std::string& name);
  // Appends bytes; `written` counts those that arrived (fewer on a full disk).
  ReplaceResult write(std::span<const std::uint8_t> bytes, std::size_t& written);
  // Flushes and closes the new file, then puts it in the old one's place.
  ReplaceResult commit();
  // Drops the new file; the old one stays as it was.
  void abandon();

  // The new file's descriptor while it is open, else -1.
  int fd() const { return fd_; }

 private:
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
};

// All the steps at once: `name` replaced by exactly `bytes`, or created.
ReplaceResult replace_file(const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace dosfiles
