// One readdir pass; an entry's type from the directory where it gives one,
// else from fstatat without following a link; unlinkat by name.
#include "dosfiles/unfinished_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "dosfiles/file_lookup.h"
#include "dosfiles/system_calls.h"

namespace dosfiles {

namespace {

constexpr std::string_view kSuffix = ".new";
constexpr std::string_view kRandom = "XXXXXX";

bool is_letter_or_digit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool is_regular_file(DIR* dir, const dirent& entry) {
  if (entry.d_type != DT_UNKNOWN) {
    return entry.d_type == DT_REG;
  }
  struct stat info {};
  return sys::fstatat(::dirfd(dir), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string unfinished_file_pattern(const std::string& directory, std::string_view leaf) {
  std::string pattern = directory == "." ? "" : directory + "/";
  pattern += '.';
  pattern += leaf;
  pattern += '.';
  pattern += kRandom;
  pattern += kSuffix;
  return pattern;
}

int unfinished_file_suffix_length() { return static_cast<int>(kSuffix.size()); }

// "." + leaf + "." + six letters or digits + ".new"
bool is_unfinished_file_of(std::string_view entry, std::string_view leaf) {
  if (entry.size() != leaf.size() + 2 + kRandom.size() + kSuffix.size() || entry.front() != '.' ||
      !entry.ends_with(kSuffix) || !same_name_ignoring_case(entry.substr(1, leaf.size()), leaf) ||
      entry[1 + leaf.size()] != '.') {
    return false;
  }
  const std::string_view random = entry.substr(2 + leaf.size(), kRandom.size());
  return std::all_of(random.begin(), random.end(), is_letter_or_digit);
}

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
