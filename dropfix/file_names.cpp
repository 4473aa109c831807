// The directory search by name: the shared case-blind lookup
// (dosfiles/file_lookup.h) of a name cut to its 79 characters.
#include "dropfix/file_names.h"

#include "dosfiles/file_lookup.h"

namespace dropfix {

FoundName LocateName(std::string_view wanted) {
  const std::string_view cut = wanted.substr(0, kMaxNameLength);
  if (auto found = dosfiles::find_file(cut)) {
    return {std::move(*found), true};
  }
  return {std::string(cut), false};
}

bool FileExists(std::string_view name) { return LocateName(name).exists; }

}  // namespace dropfix
