// The extended attributes are listed once (a file without any costs that one
// call) and read one by one into a buffer that grows when a value does not
// fit; the same steps serve a path and an open file.
#include "dosfiles/file_attributes.h"

#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string_view>

#include "dosfiles/system_calls.h"

namespace dosfiles {

namespace {

constexpr mode_t kPermissionBits = 07777;
constexpr std::size_t kFirstValueSize = 256;
constexpr std::string_view kAccessAcl = "system.posix_acl_access";

using ListCall = std::function<ssize_t(char*, std::size_t)>;
using GetCall = std::function<ssize_t(const char*, void*, std::size_t)>;

// The security module's and the administrator's own; their rules decide
// whether a file may carry them.
bool is_guarded(std::string_view name) {
  return name.starts_with("security.") || name.starts_with("trusted.");
}

// File systems that keep no Unix owners and modes of their own, on which a
// refused change of them (EPERM) only says so.
bool has_no_owners(int fd) {
  struct statfs fs {};
  if (sys::fstatfs(fd, &fs) != 0) {
    return false;
  }
  switch (static_cast<unsigned long>(fs.f_type)) {
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC: return true;
    default: return false;
  }
}

// ENOTSUP is EOPNOTSUPP on Linux.
bool cannot_hold(int fd, int error) {
  return error == ENOSYS || error == EOPNOTSUPP || (error == EPERM && has_no_owners(fd));
}

bool no_attributes_here(int error) { return error == EOPNOTSUPP || error == ENOSYS; }

// One value: true with it in `value`, true with nothing when it is not to be
// carried (gone meanwhile, or a guarded one this user may not read), false
// with errno set on a failure.
bool read_value(const GetCall& get, const std::string& name, std::string& value, bool& carry) {
  value.resize(kFirstValueSize);
  for (;;) {
    const ssize_t size = get(name.c_str(), value.data(), value.size());
    if (size >= 0) {
      value.resize(static_cast<std::size_t>(size));
      carry = true;
      return true;
    }
    const int error = errno;
    if (error == ERANGE) {
      const ssize_t needed = get(name.c_str(), nullptr, 0);
      if (needed >= 0) {
        value.resize(static_cast<std::size_t>(needed) + 1);
        continue;
      }
    }
    carry = false;
    if (error == ENODATA || no_attributes_here(error) ||
        ((error == EACCES || error == EPERM) && is_guarded(name))) {
      return true;
    }
    errno = error;
    return false;
  }
}

// The list of names, NUL-separated, growing while it changes under us.
int read_names(const ListCall& list, std::string& names) {
  for (;;) {
    const ssize_t needed = list(nullptr, 0);
    if (needed < 0) {
      return no_attributes_here(errno) ? 0 : errno;
    }
    names.resize(static_cast<std::size_t>(needed));
    if (needed == 0) {
      return 0;
    }
    const ssize_t size = list(names.data(), names.size());
    if (size >= 0) {
      names.resize(static_cast<std::size_t>(size));
      return 0;
    }
    if (errno != ERANGE) {
      return errno;
    }
  }
}

int read_extended(const ListCall& list, const GetCall& get, FileAttributes& attributes) {
  std::string names;
  if (const int error = read_names(list, names); error != 0) {
    return error;
  }
  for (std::size_t at = 0; at < names.size();) {
    const std::string name(names.c_str() + at);
    at += name.size() + 1;
    std::string value;
    bool carry = false;
    if (!read_value(get, name, value, carry)) {
      return errno;
    }
    if (carry) {
      attributes.extended.emplace_back(name, std::move(value));
    }
  }
  return 0;
}

void give_owner(int fd, const FileAttributes& attributes) {
  if (sys::fchown(fd, attributes.uid, attributes.gid) != 0) {
    [[maybe_unused]] const int group_only = sys::fchown(fd, static_cast<uid_t>(-1), attributes.gid);
  }
}

// A file created in a directory with a default ACL carries that ACL from
// the start. Where the file it stands for had none, neither may the new one:
// the save would let in whom the old file kept out.
int drop_inherited_acl(int fd, const FileAttributes& attributes) {
  for (const auto& carried : attributes.extended) {
    if (carried.first == kAccessAcl) {
      return 0;
    }
  }
  if (sys::fremovexattr(fd, kAccessAcl.data()) != 0) {
    const int error = errno;
    if (error != ENODATA && !cannot_hold(fd, error)) {
      return error;
    }
  }
  return 0;
}

}  // namespace

int read_attributes(const std::string& path, const struct stat& info, FileAttributes& attributes) {
  attributes = {info.st_mode & kPermissionBits, true, info.st_uid, info.st_gid, {}};
  const char* at = path.c_str();
  return read_extended(
      [at](char* list, std::size_t size) { return sys::llistxattr(at, list, size); },
      [at](const char* name, void* value, std::size_t size) { return sys::lgetxattr(at, name, value, size); },
      attributes);
}

int read_attributes(int fd, FileAttributes& attributes) {
  struct stat info {};
  if (sys::fstat(fd, &info) != 0) {
    return errno;
  }
  attributes = {info.st_mode & kPermissionBits, true, info.st_uid, info.st_gid, {}};
  return read_extended(
      [fd](char* list, std::size_t size) { return sys::flistxattr(fd, list, size); },
      [fd](const char* name, void* value, std::size_t size) { return sys::fgetxattr(fd, name, value, size); },
      attributes);
}

int give_attributes(int fd, const FileAttributes& attributes) {
  if (attributes.has_owner) {
    give_owner(fd, attributes);
    if (const int error = drop_inherited_acl(fd, attributes); error != 0) {
      return error;
    }
  }
  for (const auto& [name, value] : attributes.extended) {
    if (sys::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) {
      const int error = errno;
      if (!cannot_hold(fd, error) && !((error == EACCES || error == EPERM) && is_guarded(name))) {
        return error;
      }
    }
  }
  if (sys::fchmod(fd, attributes.mode) != 0) {
    const int error = errno;
    return cannot_hold(fd, error) ? 0 : error;
  }
  return 0;
}

}  // namespace dosfiles
