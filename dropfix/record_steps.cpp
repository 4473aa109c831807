// The record steps as halting steps: each failure becomes a Halt at the step
// the caller names, with the DOS code of the failure.
#include "dropfix/record_steps.h"

#include "dosfiles/file_replace.h"
#include "dropfix/dos_error.h"
#include "dropfix/file_access.h"

namespace dropfix {

// The file must be open on entry. After a failed read it is not closed here but stays with the
// caller's handle, whose destructor closes it. An empty result means the run goes on.
Stop ReadRecordAndClose(FileHandle& file, std::span<std::uint8_t> record, Step read, Step close) {
  if (const std::uint8_t code = ReadRecord(file, record); code != 0) {
    return Ending::Halted(code, read);
  }
  if (const std::uint8_t code = CloseFile(file); code != 0) {
    return Ending::Halted(code, close);
  }
  return std::nullopt;
}

Stop ReplaceWithRecord(std::string_view name, std::span<const std::uint8_t> record, ReplaceSteps steps) {
  const FoundName found = LocateName(name);
  if (found.error != 0) {
    return Ending::Halted(CodeForAccess(found.error), steps.create);
  }
  dosfiles::FileReplacement file;
  if (const dosfiles::ReplaceResult begun = file.begin(found.name); !begun.done()) {
    return Ending::Halted(CodeForReplace(begun), steps.create);
  }
  std::size_t written = 0;
  if (const dosfiles::ReplaceResult put = file.write(record, written); !put.done()) {
    return Ending::Halted(CodeForReplace(put), steps.write);
  }
  if (const dosfiles::ReplaceResult put = file.commit(); !put.done()) {
    return Ending::Halted(CodeForReplace(put), steps.close);
  }
  return std::nullopt;
}

// A missing entry is a failure too: LocateName hands back the wanted name, and EraseFile fails on
// it with code 2.
Stop EraseStep(std::string_view name, Step step) {
  if (const std::uint8_t code = EraseFile(LocateName(name).name); code != 0) {
    return Ending::Halted(code, step);
  }
  return std::nullopt;
}

}  // namespace dropfix
