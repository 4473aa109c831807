// CopyFile: the source copied byte for byte over the target, through one
// 4096-byte buffer. The target is replaced as a whole: it becomes the
// complete copy (CopyDone) or stays as it was; a copy cut short by a full
// disk leaves nothing behind.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "dropfix/ending.h"

namespace dropfix {

enum class CopyResult : std::uint8_t {
  CopyDone = 0,
  CopySameName = 1,    // the two names are the same text; nothing opened
  CopyNoSource = 2,    // the source could not be opened; target untouched
  CopyNoTarget = 3,    // the target could not be created (nor its name searched for)
  CopyShortWrite = 4,  // a block came out short (full disk)
};

inline constexpr std::size_t kCopyBufferSize = 4096;

// The CopyResult, and the halting step that failed, if one did: the run then
// ends with its report whatever the result says.
struct CopyOutcome {
  CopyResult result = CopyResult::CopyDone;
  std::optional<Halt> halt;  // a failed halting step (read, write, close)
};

CopyOutcome CopyFile(std::string_view source, std::string_view target);

}  // namespace dropfix
