// An exact name wins; only when it is absent, or when the directory ignores
// case, is the directory listed.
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
    if (name == wanted) {
      return {std::string(name), 0};
    }
    if (same_name_ignoring_case(name, wanted) && (!found.name || name < *found.name)) {
      found.name = std::string(name);
    }
  }
}

std::string with_case_flipped(std::string_view name) {
  std::string flipped(name);
  for (char& c : flipped) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      c = static_cast<char>(c ^ 0x20);
    }
  }
  return flipped;
}

// On a file system that ignores case (FAT, exFAT, a casefolded directory)
// the exact name also reaches a file spelt otherwise, and a rewrite under
// it would change that spelling. Where the name with every letter's case
// flipped is found too, the listing tells: the exact entry where there is
// one (two files, or two links to one), else the one spelt otherwise. (FUSE
// file systems number a file anew for each name, so the numbers cannot.)
Lookup as_spelt_in_directory(const std::string& exact) {
  const std::string flipped = with_case_flipped(exact);
  struct stat info {};
  if (flipped == exact || sys::lstat(flipped.c_str(), &info) != 0) {
    return {exact, 0};
  }
  const Lookup listed = find_ignoring_case(exact);
  return listed.name ? listed : Lookup{exact, 0};
}

}  // namespace

Lookup look_up(std::string_view wanted) {
  if (wanted.empty()) {
    return {};
  }
  std::string exact(wanted);
  struct stat info {};
  if (sys::lstat(exact.c_str(), &info) == 0) {
    return as_spelt_in_directory(exact);
  }
  if (errno != ENOENT) {
    return {std::nullopt, errno};
  }
  return find_ignoring_case(wanted);
}

}  // namespace dosfiles
