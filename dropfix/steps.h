// The halting steps: every step whose failure ends the run with the
// run-time error report "Runtime error NNN at SSSS:OOOO.". Each step has a
// fixed location, SSSS naming the procedure and OOOO the step within it
// (a multiple of 0x10 that rises in the order the procedure takes its
// steps, plus the part of the step), so that a report means the same thing
// in every build.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dropfix {

enum class Step : std::uint8_t {
  // the help screen and the not-found line
  HelpLine,
  NotFoundLine,
  // the version line
  VersionLine,
  // CopyFile
  CopyRead,
  CopyWrite,
  CopyCloseSource,
  CopyCloseTarget,
  // ConvertTo111
  ConvertSavingLine,
  ConvertEraseSaved,
  ConvertNotSavedLine,
  ConvertWorkingLine,
  ConvertOpen,
  ConvertRead,
  ConvertClose,
  ConvertCreate,
  ConvertWrite,
  ConvertCloseNew,
  ConvertDoneLine,
  // Regenerate20g
  RegenWorkingLine,
  RegenRead111,
  RegenClose111,
  RegenEraseUnsaved,
  RegenReadSaved,
  RegenCloseSaved,
  RegenEraseSaved,
  RegenSavedDiffers,
  RegenMismatchLine,
  RegenDeletingLine,
  RegenEraseInfo,
  RegenCreate,
  RegenWrite,
  RegenCloseNew,
  RegenDoneLine,
  // the dispatch: one run at a time in the directory
  LockDirectory,
};

struct StepLocation {
  Step step;
  std::uint16_t segment;
  std::uint16_t offset;
  std::string_view what;  // one line for the lists of locations (manual page, docs/dropfix.md)
};

// Every halting step, in the order of the enumeration.
const StepLocation& LocationOf(Step step);
std::size_t StepCount();
const StepLocation& StepAt(std::size_t index);

// "Runtime error 005 at 0003:0060." followed by a line end.
std::string RuntimeErrorReport(std::uint8_t code, Step step);

}  // namespace dropfix
