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

}  // namespace dropfix
