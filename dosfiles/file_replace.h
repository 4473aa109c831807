// Putting a new content in place of a file so that at every moment its name
// holds either the old file or the new one, whole: the new bytes go to a
// file created beside it (exclusively, so a planted link is never
// followed, and 0600, so that no one else reads it half made; its naming is
// unfinished_files.h), are flushed to disk, and the new file is renamed over
// the old one; the directory is flushed last, so that the rename too
// survives a crash. Once complete, before it is flushed, the new file is
// given the old one's permission bits, owner and group and extended
// attributes, POSIX ACLs included, as far as the file system holds them
// (file_attributes.h); a new one gets 0666 less the umask.
//
// A name that is a link of the user's own stands for the file it names
// (link_target.h): that file is replaced, in its own directory, and the
// link stays. Refused untouched, also for root: any other link, a read-only
// file, a read-only directory (read_only.h), and a name that is not a
// regular file (a directory, pipe, device or socket). Refused as well: a
// file that the user may not write, even where the directory would allow
// the rename (root may write any file that has a write bit).
//
// Rewritten in place instead (written over from its start, cut to the new
// length, flushed): a file with other hard links, so that every name keeps
// seeing it, and a file that the user may write in a directory where no
// new file can be made for them. That path is not crash-proof: a crash or
// a kill halfway leaves new bytes over old ones. A full disk or a file-size
// limit is met before the first byte is written over, where the file
// system can reserve the room. It keeps the file's own attributes.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "dosfiles/file_attributes.h"

namespace dosfiles {

// Where a replacement stopped; none when the new file is in place.
enum class ReplaceFailure {
  none,
  inspect,              // the existing file, a link or the directory could not be examined
  not_a_file,           // the name is a directory or some other non-file
  read_only_file,       // the file has none of its write permission bits
  read_only_directory,  // the directory has none of its write permission bits
  not_writable,         // the file is one that this user may not write
  foreign_link,         // the name is a link (or a chain) with a link of another user
  dangling_link,        // the name is a link to nothing
  link_loop,            // the chain of links is too long to follow
  create,               // the new file could not be created beside the old one
  write,                // writing or closing the new file failed (a full disk)
  sync,                 // the new file could not be flushed to disk
  rename,               // the new file could not take the old one's place
  open_in_place,        // a file with other hard links could not be opened to be rewritten
  attributes,           // the new file could not be given the old one's bits or attributes
  locked,               // a caller's: another run held the directory the whole wait (files_lock.h)
  in_use,               // another program holds the file open and shares it with no one (Windows)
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

  // Checks `name` against the rules and creates the new file beside the
  // file it stands for, or opens that file to be rewritten in place. With
  // `like`, an open file, a new file takes that file's attributes instead
  // of the old one's (Exit.BBS made as a copy of ExitInfo.BBS).
  ReplaceResult begin(const std::string& name, int like = -1);
  // Appends bytes; `written` counts those that arrived (fewer on a full disk).
  ReplaceResult write(std::span<const std::uint8_t> bytes, std::size_t& written);
  // Flushes and closes the new file, then puts it in the old one's place;
  // in place, cuts the file to what was written and flushes it.
  ReplaceResult commit();
  // Drops the new file; the old one stays as it was. In place, what was
  // written stays written, and the file keeps its old length (or that of
  // what was written over it, if longer): the room reserved for the rest
  // goes again, so that no run of zero bytes is left at its end.
  void abandon();

  // The descriptor written to while it is open, else -1.
  int fd() const { return fd_; }
  // Whether the file is being rewritten in place.
  bool in_place() const { return in_place_; }
  // The file replaced: the name, or the end of its chain of links.
  const std::string& target() const { return target_; }

 private:
  ReplaceResult rewrite_in_place(int fd, off_t length);
  ReplaceResult reserve(std::uintmax_t length);

  std::string target_;
  std::string directory_;  // the target's, flushed after the rename
  std::string temporary_;  // the new file beside the old; empty in place
  int fd_ = -1;
  bool in_place_ = false;
  bool replaces_ = false;          // an old file is there (Windows: ReplaceFileW, not a move)
  FileAttributes attributes_;      // what the new file is given at the commit
  std::uintmax_t written_ = 0;     // bytes written so far
  std::uintmax_t old_length_ = 0;  // in place, the file's length before
  std::uintmax_t reserved_ = 0;    // the length the file may reach without new room
};

// All the steps at once: `name` replaced by exactly `bytes`, or created.
ReplaceResult replace_file(const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace dosfiles
