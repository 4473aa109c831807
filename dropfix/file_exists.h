// FileExists: whether the directory search finds an entry of the name. Any
// entry counts (a directory, a hidden or read-only file, a link); any failure
// of the search counts as not found.
#pragma once

#include <string_view>

namespace dropfix {

bool FileExists(std::string_view name);

}  // namespace dropfix
