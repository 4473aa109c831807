#include "dropfix/record_steps.h"

#include "dropfix/file_names.h"
#include "dropfix/replacement.h"

namespace dropfix {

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
  const ReplaceFailure failure = ReplaceFile(LocateName(name).name, record);
  if (failure.code == 0) {
    return std::nullopt;
  }
  switch (failure.stage) {
    case ReplaceStage::Create: return Ending::Halted(failure.code, steps.create);
    case ReplaceStage::Write: return Ending::Halted(failure.code, steps.write);
    case ReplaceStage::Close: break;
  }
  return Ending::Halted(failure.code, steps.close);
}

Stop EraseStep(std::string_view name, Step step) {
  if (const std::uint8_t code = EraseFile(LocateName(name).name); code != 0) {
    return Ending::Halted(code, step);
  }
  return std::nullopt;
}

}  // namespace dropfix
