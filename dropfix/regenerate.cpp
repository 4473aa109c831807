// Regenerate20g as a sequence of halting and tested steps: the 1.11 record
// read, the saved 2.0/g record read, the match check, the mapping up and the
// replacement of ExitInfo.BBS, and only then the erase of Exit.BBS. An
// ExitInfo.BBS that holds a whole 2.0/g record is never merged.
#include "dropfix/regenerate.h"

#include "dropfix/dos_error.h"
#include "dropfix/exit_files.h"
#include "dropfix/exit_records.h"
#include "dropfix/field_map.h"
#include "dropfix/file_access.h"
#include "dropfix/record_steps.h"
#include "dropfix/report_not_found.h"

namespace dropfix {
namespace {

bool Open(std::string_view name, FileHandle& file) { return OpenExisting(LocateName(name).name, file) == 0; }

// No saved copy to open: the 1.11 ExitInfo.BBS goes, as it cannot be
// merged into anything. One that can hold a 2.0/g record stays: a /NEW
// given twice, or without the conversion before it, finds the only 2.0/g
// record there.
Stop DropUnsaved() {
  if (HoldsRecord20g(kExitInfoName)) {
    return std::nullopt;
  }
  return EraseStep(kExitInfoName, Step::RegenEraseUnsaved);
}

// The match strings differ: both files go, the saved one first.
Ending DropBoth(Console& console) {
  if (Stop stop = EraseStep(kSavedName, Step::RegenEraseSaved)) {
    return *stop;
  }
  console.SetTextColor(kRed);
  if (Stop stop = console.WriteLine(Step::RegenMismatchLine, kMismatchText)) {
    return *stop;
  }
  if (Stop stop = console.WriteLine(Step::RegenDeletingLine, kDeletingText)) {
    return *stop;
  }
  if (Stop stop = EraseStep(kExitInfoName, Step::RegenEraseInfo)) {
    return *stop;
  }
  return Ending::Chosen();
}

// The merge and the new ExitInfo.BBS (Step::RegenCreate to
// Step::RegenCloseNew), then the erase of the saved copy
// (Step::RegenEraseSaved), which waits behind them so that the 2.0/g record
// is never lost. In a directory the user may not change, where ExitInfo.BBS
// would be rewritten in place, Exit.BBS could not be erased after it: the
// run halts at that erase before anything is written, as it would had the
// erase come first.
// Left beside a regenerated ExitInfo.BBS, Exit.BBS would have the next /NEW
// merge the 2.0/g record as if it were a 1.11 one.
Stop WriteMerged(const ExitRecord111& changed, ExitRecord20g& saved) {
  if (const std::uint8_t code = CheckDirectoryChangeable(); code != 0) {
    return Ending::Halted(code, Step::RegenEraseSaved);
  }
  MapTo20g(changed, saved);
  if (Stop stop = ReplaceWithRecord(kExitInfoName, saved.bytes,
                                    {Step::RegenCreate, Step::RegenWrite, Step::RegenCloseNew})) {
    return stop;
  }
  return EraseStep(kSavedName, Step::RegenEraseSaved);
}

Ending Restored(Console& console) {
  console.SetTextColor(kLightCyan);
  if (Stop stop = console.WriteLine(Step::RegenDoneLine, kRestoredText)) {
    return *stop;
  }
  return Ending::Chosen();
}

// Whether `info` is `saved` with a 1.11 record merged in, as a /NEW puts it
// in place: merging its own 1.11 view into `saved` gives it back.
bool IsMergedFrom(const ExitRecord20g& info, const ExitRecord20g& saved) {
  ExitRecord111 view{};
  MapTo111(info, view);
  if (!MatchStringsEqual(view, saved)) {
    return false;
  }
  ExitRecord20g merged = saved;
  MapTo20g(view, merged);
  return merged.bytes == info.bytes;
}

// ExitInfo.BBS holds a whole 2.0/g record already: there is no 1.11 record
// to merge, and merging its first bytes as one would garble it. What an
// interrupted run leaves is finished as the run would have ended, Exit.BBS
// erased, since it holds nothing that ExitInfo.BBS does not: the same bytes
// in both (an /Old killed or halted between its copy and its rewrite), or
// ExitInfo.BBS the saved record with a 1.11 record merged in, exactly a
// record's length (a /NEW killed between putting it in place and erasing
// Exit.BBS). Anything else is two records that no merge can settle: nothing
// is changed, and the run halts at a step of its own. An Exit.BBS too short
// for a record halts as its read would.
Ending SettleWholeRecord(Console& console, FileHandle& info) {
  FileHandle saved_file;
  if (!Open(kSavedName, saved_file)) {
    return ReportNotFound(console, "", kSavedName);
  }
  if (!HoldsRecord20g(saved_file)) {
    return Ending::Halted(kShortRead, Step::RegenReadSaved);
  }
  ExitRecord20g whole;
  ExitRecord20g saved;
  if (const std::uint8_t code = ReadRecord(info, whole.bytes); code != 0) {
    return Ending::Halted(code, Step::RegenRead111);
  }
  if (const std::uint8_t code = ReadRecord(saved_file, saved.bytes); code != 0) {
    return Ending::Halted(code, Step::RegenReadSaved);
  }
  const bool same_record = whole.bytes == saved.bytes;
  bool same = false;
  if (same_record) {
    if (const std::uint8_t code = SameBytes(info, saved_file, same); code != 0) {
      return Ending::Halted(code, Step::RegenReadSaved);
    }
  }
  const bool merged = !same && !HoldsMoreThanARecord(info) && (same_record || IsMergedFrom(whole, saved));
  if (const std::uint8_t code = CloseFile(info); code != 0) {
    return Ending::Halted(code, Step::RegenClose111);
  }
  if (const std::uint8_t code = CloseFile(saved_file); code != 0) {
    return Ending::Halted(code, Step::RegenCloseSaved);
  }
  if (!same && !merged) {
    return Ending::Halted(kFileExists, Step::RegenSavedDiffers);
  }
  if (Stop stop = console.PollBreak()) {
    return *stop;
  }
  if (Stop stop = EraseStep(kSavedName, Step::RegenEraseSaved)) {
    return *stop;
  }
  return Restored(console);
}

}  // namespace

Ending Regenerate20g(Console& console) {
  console.SetTextColor(kYellow);
  if (Stop stop = console.WriteLine(Step::RegenWorkingLine, kRegeneratingText)) {
    return *stop;
  }
  FileHandle info;
  if (!Open(kExitInfoName, info)) {
    return ReportNotFound(console, "", kExitInfoName);
  }
  if (HoldsRecord20g(info)) {
    return SettleWholeRecord(console, info);
  }
  ExitRecord111 changed{};
  if (Stop stop = ReadRecordAndClose(info, changed.bytes, Step::RegenRead111, Step::RegenClose111)) {
    return *stop;
  }
  FileHandle saved_file;
  if (!Open(kSavedName, saved_file)) {
    if (Stop stop = DropUnsaved()) {
      return *stop;
    }
    return ReportNotFound(console, "", kSavedName);
  }
  ExitRecord20g saved;
  if (Stop stop = ReadRecordAndClose(saved_file, saved.bytes, Step::RegenReadSaved, Step::RegenCloseSaved)) {
    return *stop;
  }
  if (Stop stop = console.PollBreak()) {
    return *stop;
  }
  if (!MatchStringsEqual(changed, saved)) {
    return DropBoth(console);
  }
  if (Stop stop = WriteMerged(changed, saved)) {
    return *stop;
  }
  return Restored(console);
}

}  // namespace dropfix
