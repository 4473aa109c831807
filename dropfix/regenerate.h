// Regenerate20g: merges the 1.11 ExitInfo.BBS back into the saved 2.0/g
// record of Exit.BBS and rewrites ExitInfo.BBS with it. The saved copy is
// erased only once the new ExitInfo.BBS is in place, so the 2.0/g record
// exists whole at every moment; a mismatch erases both files.
#pragma once

#include <string_view>

#include "dropfix/console.h"

namespace dropfix {

inline constexpr std::string_view kRegeneratingText = "Regenerating the 2.0/g format Dropfix file.";
inline constexpr std::string_view kMismatchText = "Dropfix files don't match!!!";
inline constexpr std::string_view kDeletingText = "Deleting ExitInfo.BBS for safety reasons";
inline constexpr std::string_view kRestoredText = "The Dropfix file has been restored...       Goodbye....";

Ending Regenerate20g(Console& console);

}  // namespace dropfix
