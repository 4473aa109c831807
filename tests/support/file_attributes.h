// A test file's mode, owner, group and extended attributes as one value,
// compared whole before and after a save; an ACL set on it as a sysop sets
// one, with setfacl (Debian's acl), a user attribute with setfattr (attr).
// An ACL is the attribute system.posix_acl_access, so that the attributes
// read back carry it too.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

namespace test_support {

struct FileLook {
  unsigned mode = 0;  // the permission bits, set-user-ID and the like included
  unsigned uid = 0;
  unsigned gid = 0;
  std::map<std::string, std::string> attributes;  // every extended attribute, by name

  friend bool operator==(const FileLook&, const FileLook&) = default;
};

std::ostream& operator<<(std::ostream& out, const FileLook& look);

// Of the file itself (a link is not followed).
FileLook look_of(const std::filesystem::path& path);

// setfacl -m `entries` and setfattr -n `name` -v `value`: false when the
// tool or the file system gives none (the caller skips with the reason).
bool set_acl(const std::filesystem::path& path, const std::string& entries);
bool set_user_attribute(const std::filesystem::path& path, const std::string& name, const std::string& value);

}  // namespace test_support
