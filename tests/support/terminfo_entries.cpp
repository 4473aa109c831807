/*
 * Walks the terminfo directories and names each entry once, by the first of its aliases met.
 */
#include "tests/support/terminfo_entries.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <utility>

namespace test_support {

std::vector<std::string> terminfo_entries() {
  namespace fs = std::filesystem;
  std::set<std::pair<dev_t, ino_t>> seen;
  std::vector<std::string> names;
  for (const char* dir : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
    // A directory that does not exist sets this and yields nothing, instead of throwing.
    std::error_code error;
    for (const auto& e : fs::recursive_directory_iterator(dir, error)) {
      struct stat st {};
      if (!e.is_regular_file() || ::stat(e.path().c_str(), &st) != 0) {
        continue;
      }
      // stat follows links, so aliases share device and inode.
      if (seen.insert({st.st_dev, st.st_ino}).second) {
        names.push_back(e.path().filename());
      }
    }
  }
  return names;
}

}  // namespace test_support
