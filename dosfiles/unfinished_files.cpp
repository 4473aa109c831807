// One readdir pass; an entry's type from the directory where it gives one,
// else from fstatat without following a link; unlinkat by name.
#include "dosfiles/unfinished_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "dosfiles/system_calls.h"

namespace dosfiles {

namespace {

bool is_regular_file(DIR* dir, const dirent& entry) {
  if (entry.d_type != DT_UNKNOWN) {
    return entry.d_type == DT_REG;
  }
  struct stat info {};
  return sys::fstatat(::dirfd(dir), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

void remove_unfinished_files(const std::string& directory, std::span<const std::string> leaves) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(sys::opendir(directory.c_str()), ::closedir);
  if (!dir) {
    return;
  }
  while (const dirent* entry = sys::readdir(dir.get())) {
    const std::string_view name(entry->d_name);
    const bool ours = std::any_of(leaves.begin(), leaves.end(),
                                  [&](const std::string& leaf) { return is_unfinished_file_of(name, leaf); });
    if (ours && is_regular_file(dir.get(), *entry)) {
      sys::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
    }
  }
}

}  // namespace dosfiles
