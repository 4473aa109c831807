// What a replacement's result means, and a replacement made in one go, on
// every system.
#include "dosfiles/file_replace.h"

namespace dosfiles {

bool ReplaceResult::refused() const {
  return failure == ReplaceFailure::not_a_file || failure == ReplaceFailure::read_only_file ||
         failure == ReplaceFailure::read_only_directory || failure == ReplaceFailure::not_writable ||
         failure == ReplaceFailure::foreign_link || failure == ReplaceFailure::dangling_link ||
         failure == ReplaceFailure::link_loop || failure == ReplaceFailure::in_use;
}

ReplaceResult replace_file(const std::string& name, std::span<const std::uint8_t> bytes) {
  FileReplacement replacement;
  if (ReplaceResult result = replacement.begin(name); !result.done()) {
    return result;
  }
  std::size_t written = 0;
  if (ReplaceResult result = replacement.write(bytes, written); !result.done()) {
    return result;
  }
  return replacement.commit();
}

}  // namespace dosfiles
