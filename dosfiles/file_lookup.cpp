// An exact name wins; only when it is absent is the directory listed.
#include "dosfiles/file_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "dosfiles/system_calls.h"

namespace dosfiles {

namespace {

// readdir ends the listing with null both at its end and on an error, which
// only errno tells apart.
Lookup find_ignoring_case(std::string_view wanted) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(sys::opendir("."), ::closedir);
  if (!dir) {
    return {std::nullopt, errno};
  }
  Lookup found;
  for (;;) {
    errno = 0;
    const dirent* entry = sys::readdir(dir.get());
    if (entry == nullptr) {
      return errno == 0 ? found : Lookup{std::nullopt, errno};
    }
    const std::string_view name(entry->d_name);
    if (same_name_ignoring_case(name, wanted) && (!found.name || name < *found.name)) {
      found.name = std::string(name);
    }
  }
}

}  // namespace

Lookup look_up(std::string_view wanted) {
  if (wanted.empty()) {
    return {};
  }
  std::string exact(wanted);
  struct stat info {};
  if (sys::lstat(exact.c_str(), &info) == 0) {
    return {exact, 0};
  }
  if (errno != ENOENT) {
    return {std::nullopt, errno};
  }
  return find_ignoring_case(wanted);
}

}  // namespace dosfiles
