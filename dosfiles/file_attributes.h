// What a new file takes over from the file it replaces, or from another file
// that it is made to look like: the permission bits, the owner and group, and
// the extended attributes, POSIX ACLs included (an ACL is the attribute
// system.posix_acl_access). They are read before the new file is written and
// given to it once it is complete, so that until then it keeps the 0600 it
// was created with.
//
// What the file system cannot hold is left out and the save goes on: on FAT,
// exFAT, SMB shares and many FUSE mounts there are no Unix owners, modes or
// extended attributes, and the calls fail with ENOSYS or EOPNOTSUPP (EPERM on
// such a file system). Where the file system can hold them and refuses, the
// refusal is the caller's failure. The owner and group are given as far as
// the process may give them: root always, another user its own group where it
// is a member; no refusal of theirs fails a save. Attributes of the security
// module and of the administrator (security.*, trusted.*) are carried where
// their rules allow it and left to those rules otherwise.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dosfiles {

struct FileAttributes {
  mode_t mode = 0;  // the permission bits, set-user-ID and the like included
  bool has_owner = false;
  std::uint32_t uid = 0;  // uid_t and gid_t, which not every system has
  std::uint32_t gid = 0;
  std::vector<std::pair<std::string, std::string>> extended;  // name and value
};

// The attributes of the file at `path` (a link there is not followed), whose
// lstat is `info`; or of an open file. 0, or the errno of a failed read.
int read_attributes(const std::string& path, const struct stat& info, FileAttributes& attributes);
int read_attributes(int fd, FileAttributes& attributes);

// Gives them to `fd`, a file this process has created: the owner, then the
// extended attributes, then the mode (which a change of owner may have
// cleared of set-user-ID bits). Where they were read from a file without an
// ACL, the ACL that `fd` took from its directory's default ACL is taken
// away, so that it lets in no one the file kept out; a file made from no
// model keeps it, as any new file there would. 0, or the errno of the
// refusal.
int give_attributes(int fd, const FileAttributes& attributes);

}  // namespace dosfiles
