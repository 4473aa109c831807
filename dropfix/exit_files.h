// The two drop files, as the program spells them, whether one holds a
// whole 2.0/g record, and whether the two hold the same bytes. On disk they are found whatever their letter
// case (file_access.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "dropfix/file_access.h"

namespace dropfix {

inline constexpr std::string_view kExitInfoName = "ExitInfo.BBS";  // the BBS's drop file
inline constexpr std::string_view kSavedName = "Exit.BBS";         // the saved 2.0/g copy

// A regular file of at least one 2.0/g record (2363 bytes), also through a
// link of the user's own; false for anything else. By the name searched
// for, or as a search found it.
bool HoldsRecord20g(std::string_view name);
bool HoldsRecord20g(const FoundName& found);
// The same of an open file; and whether it holds more than that record.
bool HoldsRecord20g(const FileHandle& file);
bool HoldsMoreThanARecord(const FileHandle& file);

// Whether two open files hold the same bytes, read from where they stand;
// 0, or the code of a failed read (100).
std::uint8_t SameBytes(FileHandle& one, FileHandle& other, bool& same);

}  // namespace dropfix
