// The names of the new files beside the files replaced, on every system:
// "." + leaf + "." + six letters or digits + ".new".
#include <algorithm>

#include "dosfiles/file_lookup.h"
#include "dosfiles/unfinished_files.h"

namespace dosfiles {

namespace {

constexpr std::string_view kSuffix = ".new";
constexpr std::string_view kRandom = "XXXXXX";

bool is_letter_or_digit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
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

bool is_unfinished_file_of(std::string_view entry, std::string_view leaf) {
  if (entry.size() != leaf.size() + 2 + kRandom.size() + kSuffix.size() || entry.front() != '.' ||
      !entry.ends_with(kSuffix) || !same_name_ignoring_case(entry.substr(1, leaf.size()), leaf) ||
      entry[1 + leaf.size()] != '.') {
    return false;
  }
  const std::string_view random = entry.substr(2 + leaf.size(), kRandom.size());
  return std::all_of(random.begin(), random.end(), is_letter_or_digit);
}

}  // namespace dosfiles
