// ConvertTo111: saves the 2.0/g ExitInfo.BBS as Exit.BBS, then rewrites
// ExitInfo.BBS in the 1.11 layout. When the saved copy cannot be made whole,
// nothing is converted and the run ends with NotSaved. An Exit.BBS that holds
// the only 2.0/g record (ExitInfo.BBS too short for one) is never replaced.
#pragma once

#include <string_view>

#include "dropfix/console.h"

namespace dropfix {

inline constexpr std::string_view kSavingText = "Saving ExitInfo.BBS (2.0/g) as Exit.BBS for later use.";
inline constexpr std::string_view kConvertingText =
    "Converting the 2.0/g format Dropfix file to the 1.11 format.";
inline constexpr std::string_view kProcessedText = "The Dropfix file has been processed....";
inline constexpr std::string_view kNotSavedText =
    "The 2.0/g file could not be saved as Exit.BBS; nothing was converted.";

// Chosen when it completed or reported ExitInfo.BBS missing.
Ending ConvertTo111(Console& console);

}  // namespace dropfix
