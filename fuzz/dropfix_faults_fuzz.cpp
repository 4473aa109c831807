// One run of Dropfix (the conversion or /NEW, under the directory's lock, as
// main runs them) over drop files of the input's bytes, with faults of the
// file layer (dosfiles/file_faults.h) chosen by the input: any call of any
// kind failing with any error, once or every time.
//
// The input: one byte of what runs over what (the action; ExitInfo.BBS as
// its name, in another letter case, with a second hard link, or as a link
// to a file in a directory of its own; for /Old an old Exit.BBS, for /NEW
// match strings that differ and a 1.11 record that the program changed),
// one of the number of faults, two faults of three bytes each
// (fuzz/fault_choice.h); the rest are the bytes of the 2.0/g record,
// repeated to its length.
//
// Checked: each file holds its old bytes or its new ones, whole, or is
// gone only where the procedure erases it (a file rewritten in place may
// hold the new bytes over the old); the 2.0/g record is never lost: after
// /Old, a converted ExitInfo.BBS has the whole record in Exit.BBS beside
// it; after /NEW, an Exit.BBS erased has the merged record in ExitInfo.BBS
// (unless the match strings differ, when both go). With no fault met the
// run ends as it must; with one, a halt comes at a step of the procedure
// run, with the code that the failing call's error gives (100 for a read,
// 101 for a write or a full disk, the DOS code of the error otherwise).
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dosfiles/file_faults.h"
#include "dropfix/dispatch.h"
#include "dropfix/dos_error.h"
#include "dropfix/exit_files.h"
#include "dropfix/exit_records.h"
#include "dropfix/steps.h"
#include "dropfix/terminal_console.h"
#include "fuzz/exit_record_bytes.h"
#include "fuzz/fault_choice.h"
#include "fuzz/harness_files.h"

namespace {

using namespace dropfix;
using dosfiles::Fault;
using dosfiles::FileCall;
using fuzz::files::check;

constexpr std::size_t kChoices = 8;
using Bytes = std::string;

// What the run finds, as the first byte says.
struct Scene {
  bool regenerate;
  int shape;              // 0 the name itself, 1 another case, 2 a second hard link, 3 a link to d/exitinfo
  bool extra;             // /Old: an old Exit.BBS; /NEW: match strings that differ
  bool changed;           // /NEW: the 1.11 program changed a field
  std::string info_name;  // ExitInfo.BBS's entry
  std::string info_path;  // the file that entry stands for
};

Scene scene_from(std::uint8_t byte) {
  Scene scene{(byte & 1) != 0,
              (byte >> 1) % 4,
              (byte & 8) != 0,
              (byte & 16) != 0,
              std::string(kExitInfoName),
              std::string(kExitInfoName)};
  if (scene.shape == 1) {
    scene.info_name = "EXITINFO.BBS";
    scene.info_path = scene.info_name;
  } else if (scene.shape == 3) {
    scene.info_path = "d/exitinfo";
  }
  return scene;
}

// The drop files put in place: ExitInfo.BBS holding `info`, and Exit.BBS
// holding `saved` if there is one.
void put_files(const Scene& scene, const Bytes& info, const std::optional<Bytes>& saved) {
  fuzz::files::put_directory("d");
  fuzz::files::put_file(scene.info_path, info);
  if (scene.shape == 2) {
    fuzz::files::put_hard_link(scene.info_path, "d/alias");
  } else if (scene.shape == 3) {
    fuzz::files::put_link(scene.info_path, scene.info_name);
  }
  if (saved) {
    fuzz::files::put_file(std::string(kSavedName), *saved);
  }
}

// The bytes of the file an entry stands for; none once the entry is gone
// (an erase removes a link, not the file it names).
std::optional<Bytes> now_in(const std::string& entry, const std::string& path) {
  const std::vector<std::string> here = fuzz::files::entries();
  if (std::find(here.begin(), here.end(), entry) == here.end()) {
    return std::nullopt;
  }
  return fuzz::files::file_bytes(path);
}

std::optional<Bytes> saved_now() { return now_in(std::string(kSavedName), std::string(kSavedName)); }

// What a file rewritten in place may hold: the old bytes, the new ones, the
// new over the old (a cut that failed), or the old and the zero bytes of the
// room reserved for the new (a cut back that failed).
bool in_place_mix(const Bytes& now, const Bytes& old, const Bytes& text) {
  return (old.size() > text.size() && now == text + old.substr(text.size())) ||
         (now.size() == text.size() && now.starts_with(old) &&
          now.find_first_not_of('\0', old.size()) == std::string::npos);
}

// A file with a second hard link is rewritten in place, and so is one
// beside which no new file could be made for want of permission.
bool rewritten_in_place(const Scene& scene, const std::vector<Fault>& met) {
  return scene.shape == 2 || std::any_of(met.begin(), met.end(), [](const Fault& f) {
           return f.call == FileCall::create && (f.error == EACCES || f.error == EPERM);
         });
}

bool old_or_new(const std::optional<Bytes>& now, const Bytes& old, const Bytes& text, bool in_place) {
  return now && (*now == old || *now == text || (in_place && in_place_mix(*now, old, text)));
}

// Whether the halt is one that a call failing so gives: a step of the
// procedure run (or the lock's), with 100 for a read, 101 for what fails a
// new file's writing (its writes, its room, its cut, its close), and for
// other calls the DOS code of the error (101 where a full disk or a failed
// write-back is the error of a flush).
bool halt_explained(const Halt& halt, const std::vector<Fault>& met, bool regenerate) {
  const std::size_t at = static_cast<std::size_t>(halt.step);
  const bool copy_or_convert =
      at >= static_cast<std::size_t>(Step::CopyRead) && at <= static_cast<std::size_t>(Step::ConvertDoneLine);
  const bool regen = at >= static_cast<std::size_t>(Step::RegenWorkingLine) &&
                     at <= static_cast<std::size_t>(Step::RegenDoneLine);
  if (!(regenerate ? regen : copy_or_convert) && halt.step != Step::LockDirectory) {
    return false;
  }
  for (const Fault& fault : met) {
    switch (fault.call) {
      case FileCall::read:
        if (halt.code == kShortRead) {
          return true;
        }
        break;
      case FileCall::write:
      case FileCall::reserve:
      case FileCall::truncate:
      case FileCall::close:
        // Each fails the writing of a new file, which comes out short; a
        // close of a file read reports its own error.
        if (halt.code == kShortWrite || halt.code == CodeForFlush(fault.error)) {
          return true;
        }
        break;
      case FileCall::status:
      case FileCall::list:
        // A search that fails finds nothing, as DOS's does: a name in
        // another case is then not found under the program's spelling.
        if (halt.code == kFileNotFound || halt.code == CodeForAccess(fault.error)) {
          return true;
        }
        break;
      default:
        if (halt.code == CodeForAccess(fault.error) || halt.code == CodeForFlush(fault.error)) {
          return true;
        }
        break;
    }
  }
  return false;
}

TerminalConsole quiet_console() {
  static const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  return TerminalConsole(null, std::nullopt, false);
}

// /Old over `original` (and an old Exit.BBS).
void check_convert(const Scene& scene, const Bytes& original, const std::optional<Bytes>& old_saved,
                   const Ending& ending, const std::vector<Fault>& met) {
  const Bytes converted = fuzz::Down111(original);
  const std::optional<Bytes> info = now_in(scene.info_name, scene.info_path);
  const std::optional<Bytes> saved = saved_now();
  check(old_or_new(info, original, converted, rewritten_in_place(scene, met)));
  check(!saved || *saved == original || saved == old_saved);
  // Converted, the whole record is beside it.
  check(info == original || saved == original);
  if (met.empty()) {
    check(ending == Ending::Chosen() && info == converted);
    return;
  }
  switch (ending.kind) {
    case EndKind::Chosen: check(info == converted || info == original); break;
    case EndKind::NotSaved: check(info == original); break;
    case EndKind::Halted: check(halt_explained(ending.halt, met, false)); break;
    case EndKind::Break: check(false); break;
  }
}

// /NEW over the 1.11 record `record111` and the saved `saved`.
void check_regenerate(const Scene& scene, const Bytes& record111, const Bytes& saved, const Ending& ending,
                      const std::vector<Fault>& met) {
  const bool match = fuzz::Matches(record111, saved);
  const Bytes merged = fuzz::Up(record111, saved);
  const std::optional<Bytes> info = now_in(scene.info_name, scene.info_path);
  const std::optional<Bytes> saved_left = saved_now();
  check(!info || old_or_new(info, record111, merged, rewritten_in_place(scene, met)));
  check(!saved_left || *saved_left == saved);
  // The 2.0/g record stays somewhere, unless the strings differ.
  check(!match || saved_left || info == merged);
  // Only differing strings erase ExitInfo.BBS, or a saved copy that could
  // not be opened (the record then still in it).
  check(info || !match || saved_left == saved);
  if (met.empty()) {
    check(ending == Ending::Chosen() && !saved_left && (match ? info == merged : !info));
    return;
  }
  switch (ending.kind) {
    case EndKind::Chosen: break;
    case EndKind::NotSaved: check(false); break;
    case EndKind::Halted: check(halt_explained(ending.halt, met, true)); break;
    case EndKind::Break: check(false); break;
  }
}

Bytes record_from(const std::uint8_t* data, std::size_t size) {
  Bytes record(kRecord20gSize, '\0');
  for (std::size_t i = 0; i < record.size() && size > 0; ++i) {
    record[i] = static_cast<char>(data[i % size] + i / size);
  }
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t choices[kChoices] = {};
  std::memcpy(choices, data, std::min(size, kChoices));
  const std::size_t skip = std::min(size, kChoices);
  const Scene scene = scene_from(choices[0]);
  const Bytes record = record_from(data + skip, size - skip);
  const fuzz::files::InPrivateDirectory in("dropfix-faults-fuzz");

  Bytes record111;
  std::optional<Bytes> old_saved;
  if (scene.regenerate) {
    record111 = fuzz::Down111(record);
    if (scene.changed) {
      record111[445] = static_cast<char>(record111[445] ^ 0x5A);  // a field that is taken back
    }
    if (scene.extra) {
      record111[241] = static_cast<char>(record[241] + 1);  // the match string's length
    }
    put_files(scene, record111, record);
  } else {
    if (scene.extra) {
      old_saved = Bytes("an Exit.BBS of an earlier run");
    }
    put_files(scene, record, old_saved);
  }

  TerminalConsole console = quiet_console();
  Ending ending;
  std::vector<Fault> met;
  {
    const dosfiles::InjectedFaults injected(fuzz::faults_from(choices + 2, choices[1] % 3));
    ending = RunAction(scene.regenerate ? Action::Regenerate : Action::Convert, console);
    met = injected.met();
  }
  if (scene.regenerate) {
    check_regenerate(scene, record111, record, ending, met);
  } else {
    check_convert(scene, record, old_saved, ending, met);
  }
  return 0;
}
