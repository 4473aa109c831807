// The two drop files, as the program spells them. On disk they are found
// whatever their letter case (file_names.h).
#pragma once

#include <string_view>

namespace dropfix {

inline constexpr std::string_view kExitInfoName = "ExitInfo.BBS";  // the BBS's drop file
inline constexpr std::string_view kSavedName = "Exit.BBS";         // the saved 2.0/g copy

}  // namespace dropfix
