#include "dropfix/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

namespace dropfix {
namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Of several entries that match without case, the lowest in byte order, so
// that the choice does not depend on the order of the directory.
bool FindIgnoringCase(const std::string& wanted, std::string& found) {
  DIR* dir = ::opendir(".");
  if (dir == nullptr) {
    return false;
  }
  bool any = false;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (SameNameIgnoringCase(name, wanted) && (!any || name < found)) {
      found = name;
      any = true;
    }
  }
  ::closedir(dir);
  return any;
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) {
      return false;
    }
  }
  return true;
}

FoundName LocateName(std::string_view wanted) {
  FoundName result{std::string(wanted.substr(0, kMaxNameLength)), false};
  if (result.name.empty()) {
    return result;
  }
  struct stat st {};
  if (::lstat(result.name.c_str(), &st) == 0) {
    result.exists = true;
    return result;
  }
  if (errno != ENOENT) {
    return result;
  }
  std::string other;
  if (FindIgnoringCase(result.name, other)) {
    result.name = std::move(other);
    result.exists = true;
  }
  return result;
}

}  // namespace dropfix
