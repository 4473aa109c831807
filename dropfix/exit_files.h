// The two drop files, as the program spells them, and whether one holds a
// whole 2.0/g record. On disk they are found whatever their letter case
// (file_names.h).
#pragma once

#include <string_view>

namespace dropfix {

inline constexpr std::string_view kExitInfoName = "ExitInfo.BBS";  // the BBS's drop file
inline constexpr std::string_view kSavedName = "Exit.BBS";         // the saved 2.0/g copy

// A regular file of at least one 2.0/g record (2363 bytes), also through a
// link of the user's own; false for anything else.
bool HoldsRecord20g(std::string_view name);

}  // namespace dropfix
