// Names of the current directory found whatever their letter case, as DOS
// tools and emulators leave them: "SKIM.CFG", "skim.cfg" or "Skim.Cfg".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skimcfg {

// The name under which `wanted` exists in the current directory: `wanted`
// itself when that exists, otherwise the entry equal to it when ASCII letter
// case is ignored (the first in byte order if there are several), otherwise
// none.
std::optional<std::string> find_file(std::string_view wanted);

}  // namespace skimcfg
