// The attributes through <sys/xattr.h>, the tools through the shell, their
// output dropped.
#include "tests/support/file_attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cstdlib>
#include <vector>

namespace test_support {

namespace {

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) {
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return out + "'";
}

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

}  // namespace

std::ostream& operator<<(std::ostream& out, const FileLook& look) {
  out << std::oct << look.mode << std::dec << " " << look.uid << ":" << look.gid;
  for (const auto& [name, value] : look.attributes) {
    out << " " << name << "(" << value.size() << " bytes)";
  }
  return out;
}

FileLook look_of(const std::filesystem::path& path) {
  FileLook look;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    return look;
  }
  look.mode = info.st_mode & 07777;
  look.uid = info.st_uid;
  look.gid = info.st_gid;
  const ssize_t size = ::llistxattr(path.c_str(), nullptr, 0);
  if (size <= 0) {
    return look;
  }
  std::vector<char> names(static_cast<std::size_t>(size));
  const ssize_t listed = ::llistxattr(path.c_str(), names.data(), names.size());
  for (std::size_t at = 0; listed > 0 && at < static_cast<std::size_t>(listed);) {
    const std::string name(names.data() + at);
    at += name.size() + 1;
    std::string value(4096, '\0');
    const ssize_t got = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
    value.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    look.attributes[name] = value;
  }
  return look;
}

bool set_acl(const std::filesystem::path& path, const std::string& entries) {
  return run("setfacl -m " + quoted(entries) + " " + quoted(path.string()));
}

bool set_user_attribute(const std::filesystem::path& path, const std::string& name,
                        const std::string& value) {
  return run("setfattr -n " + quoted(name) + " -v " + quoted(value) + " " + quoted(path.string()));
}

}  // namespace test_support
