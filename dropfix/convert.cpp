// ConvertTo111 as a sequence of halting and tested steps: the saving of the
// original as Exit.BBS (or the refusal to overwrite the only 2.0/g record),
// the read of the 2.0/g record, the mapping down and the replacement of
// ExitInfo.BBS, each line in its colour.
#include "dropfix/convert.h"

#include <cstdint>

#include "dropfix/copy_file.h"
#include "dropfix/exit_files.h"
#include "dropfix/exit_records.h"
#include "dropfix/field_map.h"
#include "dropfix/file_access.h"
#include "dropfix/record_steps.h"
#include "dropfix/report_not_found.h"

namespace dropfix {
namespace {

Stop NothingConverted(Console& console) {
  console.SetTextColor(kRed);
  if (Stop stop = console.WriteLine(Step::ConvertNotSavedLine, kNotSavedText)) {
    return stop;
  }
  return Ending::NotSaved();
}

// A second conversion without a regeneration between (a batch file run again
// after a crash): ExitInfo.BBS holds the 1.11 record by now, Exit.BBS the
// only copy of the 2.0/g one, which a copy of the short file would destroy.
bool SavedRecordIsTheOnlyOne(const FoundName& info, const FoundName& saved) {
  return !HoldsRecord20g(info) && HoldsRecord20g(saved);
}

// The saving of the original (the old Exit.BBS erased, then the copy):
// Exit.BBS becomes the whole 2.0/g file, or the run stops; `saved` tells
// which. An Exit.BBS that holds the only 2.0/g record is left as it is; the
// record read of ExitInfo.BBS (Step::ConvertRead) then reports it short.
// `info` is ExitInfo.BBS as the search before found it: each name is
// searched for once, Exit.BBS again only once it is erased.
Stop SaveOriginal(Console& console, const FoundName& info, bool& saved) {
  FoundName target = LocateName(kSavedName);
  if (SavedRecordIsTheOnlyOne(info, target)) {
    saved = false;
    return console.PollBreak();
  }
  if (target.exists) {
    if (Stop stop = EraseStep(target, Step::ConvertEraseSaved)) {
      return stop;
    }
    target = LocateName(kSavedName);
  }
  const CopyOutcome copy = CopyFile(info, target);
  if (copy.halt) {
    return Ending::Halted(*copy.halt);
  }
  if (copy.result == CopyResult::CopyNoTarget || copy.result == CopyResult::CopyShortWrite) {
    return NothingConverted(console);
  }
  // A source that cannot be opened goes on: the open of ExitInfo.BBS for the
  // conversion (Step::ConvertOpen) reports it.
  saved = copy.result == CopyResult::CopyDone;
  return console.PollBreak();
}

Stop ReadOriginal(const FoundName& info, ExitRecord20g& record) {
  FileHandle file;
  if (const std::uint8_t code = OpenExisting(info.name, file); code != 0) {
    return Ending::Halted(code, Step::ConvertOpen);
  }
  return ReadRecordAndClose(file, record.bytes, Step::ConvertRead, Step::ConvertClose);
}

}  // namespace

Ending ConvertTo111(Console& console) {
  console.SetTextColor(kLightGreen);
  if (Stop stop = console.WriteLine(Step::ConvertSavingLine, kSavingText)) {
    return *stop;
  }
  const FoundName info = LocateName(kExitInfoName);
  if (!info.exists) {
    return ReportNotFound(console, "", kExitInfoName);
  }
  bool saved = false;
  if (Stop stop = SaveOriginal(console, info, saved)) {
    return *stop;
  }
  console.SetTextColor(kYellow);
  if (Stop stop = console.WriteLine(Step::ConvertWorkingLine, kConvertingText)) {
    return *stop;
  }
  ExitRecord20g original;
  if (Stop stop = ReadOriginal(info, original)) {
    return *stop;
  }
  // The copy failed to open the source, and yet Step::ConvertOpen worked (a
  // passing failure): the 2.0/g record exists only in ExitInfo.BBS.
  if (!saved) {
    return *NothingConverted(console);
  }
  ExitRecord111 converted{};  // zeroed: the bytes the mapping leaves stay 0
  MapTo111(original, converted);
  if (Stop stop = console.PollBreak()) {
    return *stop;
  }
  if (Stop stop = ReplaceWithRecord(kExitInfoName, converted.bytes,
                                    {Step::ConvertCreate, Step::ConvertWrite, Step::ConvertCloseNew})) {
    return *stop;
  }
  console.SetTextColor(kLightCyan);
  if (Stop stop = console.WriteLine(Step::ConvertDoneLine, kProcessedText)) {
    return *stop;
  }
  return Ending::Chosen();
}

}  // namespace dropfix
