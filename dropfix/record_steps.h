// The record steps that both procedures share, as halting steps: reading one
// record from an open file and closing it, and replacing a file by one
// record (create, write, close: done as one replacement, see
// dosfiles/file_replace.h).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "dropfix/ending.h"
#include "dropfix/file_access.h"

namespace dropfix {

Stop ReadRecordAndClose(FileHandle& file, std::span<std::uint8_t> record, Step read, Step close);

struct ReplaceSteps {
  Step create;
  Step write;
  Step close;
};

// `name` is found whatever its case and keeps its spelling; a search of the
// directory that fails halts at the create step with its error's code,
// rather than make a second file beside one of another case.
Stop ReplaceWithRecord(std::string_view name, std::span<const std::uint8_t> record, ReplaceSteps steps);

// Erases the entry found for `name`.
Stop EraseStep(std::string_view name, Step step);

}  // namespace dropfix
