// What the programs do with their files besides opening (existing_file.h)
// and replacing them (file_replace.h), in the same terms on every system:
// an entry looked at by name, an open file's length, its bytes read, the
// file closed, an entry erased under the read-only rule, whether the
// current directory may be changed, and which directory a path names. Errors are errno values, as the C
// library's own (ENOENT, EACCES ...), whatever the system underneath gave.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dosfiles {

enum class EntryKind : std::uint8_t {
  none,       // nothing of the name
  file,       // a regular file
  directory,  // a directory
  other,      // a link, device, pipe or socket (a link is not followed)
};

struct Entry {
  EntryKind kind = EntryKind::none;
  std::uintmax_t size = 0;  // a file's length in bytes
};

// What `path` names itself. 0 (kind none where nothing is there), or the
// errno of a look that failed otherwise.
int look_at(const std::string& path, Entry& entry);

// The length of an open file; -1 with errno set.
std::int64_t file_length(int fd);

// Up to `size` bytes from the file's position; 0 at its end, -1 with errno
// set. A read that a signal interrupts is made again.
std::int64_t read_some(int fd, void* buffer, std::size_t size);

// Lets the file go; 0, or -1 with errno set (the descriptor is gone anyway).
int close_file(int fd);

// Removes the entry of the name (a link itself, not what it names). A
// read-only file, and any entry of a read-only directory, is an access
// denied (EACCES), for root as well. 0, or -1 with errno set.
int erase_entry(const std::string& name);

// 0 when the user may make and remove entries in the current directory
// (the system's right, not the read-only rule), else the errno an erase
// there would meet.
int directory_changeable();

// Which file or directory a path names, links followed: the same for every
// path to it (two paths of one directory are told to be one).
struct Identity {
  std::uint64_t device = 0;  // the file system (Windows: the volume)
  std::uint64_t node = 0;    // the file in it (Windows: the file index)

  bool operator==(const Identity&) const = default;
};

// True with `identity` set; false where the path cannot be looked at.
bool identify(const std::string& path, Identity& identity);

// A want of room: a full disk, a quota, a file-size limit.
bool is_room_error(int error);

}  // namespace dosfiles
