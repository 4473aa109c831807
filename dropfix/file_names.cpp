// The directory search by name: the shared case-blind lookup
// (dosfiles/file_lookup.h) of a name cut to its 79 characters.
#include "dropfix/file_names.h"

#include "dosfiles/file_lookup.h"

namespace dropfix {

FoundName LocateName(std::string_view wanted) {
  const std::string_view cut = wanted.substr(0, kMaxNameLength);
  dosfiles::Lookup found = dosfiles::look_up(cut);
  if (found.name) {
    return {std::move(*found.name), true, 0};
  }
  return {std::string(cut), false, found.error};
}

bool FileExists(std::string_view name) { return LocateName(name).exists; }

}  // namespace dropfix
