// An exact name wins; only when it is absent is the directory listed.
#include "dosfiles/file_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "dosfiles/system_calls.h"

namespace dosfiles {

namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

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

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold(x) == fold(y); });
}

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

std::optional<std::string> find_file(std::string_view wanted) { return look_up(wanted).name; }

}  // namespace dosfiles
