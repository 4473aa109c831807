// An exact name wins; only when it is absent is the directory listed.
#include "dosfiles/file_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace dosfiles {

namespace {

std::optional<std::string> find_ignoring_case(std::string_view wanted) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), ::closedir);
  if (!dir) {
    return std::nullopt;
  }
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name(entry->d_name);
    if (same_name_ignoring_case(name, wanted) && (!found || name < *found)) {
      found = std::string(name);
    }
  }
  return found;
}

}  // namespace

std::optional<std::string> find_file(std::string_view wanted) {
  if (wanted.empty()) {
    return std::nullopt;
  }
  std::string exact(wanted);
  struct stat info {};
  if (::lstat(exact.c_str(), &info) == 0) {
    return exact;
  }
  if (errno != ENOENT) {
    return std::nullopt;
  }
  return find_ignoring_case(wanted);
}

}  // namespace dosfiles
