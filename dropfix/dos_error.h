// The DOS-style error codes that the converter's steps report, and how a
// Linux errno turns into one of them.
#pragma once

#include <cstdint>

#include "dosfiles/file_replace.h"

namespace dropfix {

inline constexpr std::uint8_t kFileNotFound = 2;
inline constexpr std::uint8_t kPathNotFound = 3;
inline constexpr std::uint8_t kTooManyOpenFiles = 4;
inline constexpr std::uint8_t kAccessDenied = 5;
inline constexpr std::uint8_t kFileExists = 80;  // DOS's "file exists": there is one already
inline constexpr std::uint8_t kShortRead = 100;
inline constexpr std::uint8_t kShortWrite = 101;

// For opening, creating, erasing and renaming: 2, 3, 4, or 5 for the rest
// (a denied access, a read-only file system, a directory where a file was
// wanted, and whatever else keeps the file from being used).
std::uint8_t CodeForAccess(int error);

// For flushing and closing a file that was written: 101 for a full disk or
// a failed write-back, else as CodeForAccess.
std::uint8_t CodeForFlush(int error);

// A full disk, a quota or a file-size limit: the write comes short.
bool IsDiskFull(int error);

// For a replacement that stopped: 5 for a refusal by the rules (a file this
// user may not write included), creating as CodeForAccess, 101 for a write,
// giving the attributes, flushing and renaming as CodeForFlush.
std::uint8_t CodeForReplace(const dosfiles::ReplaceResult& result);

}  // namespace dropfix
