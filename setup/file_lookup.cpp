// An exact name wins; only when it is absent is the directory listed, and
// the letters compared ignore ASCII case only (bytes 0x80-0xFF must match).
#include "setup/file_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace skimcfg {

namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold(x) == fold(y); });
}

bool exists(const std::string& name) {
  struct stat info {};
  return ::lstat(name.c_str(), &info) == 0;
}

}  // namespace

std::optional<std::string> find_file(std::string_view wanted) {
  const std::string exact(wanted);
  if (exists(exact)) {
    return exact;
  }
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), ::closedir);
  if (!dir) {
    return std::nullopt;
  }
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name(entry->d_name);
    if (same_ignoring_case(name, wanted) && (!found || name < *found)) {
      found = std::string(name);
    }
  }
  return found;
}

}  // namespace skimcfg
