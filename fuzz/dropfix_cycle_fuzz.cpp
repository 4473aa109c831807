// A whole cycle on files of random contents and sizes: ExitInfo.BBS (and
// perhaps an old Exit.BBS) are written, ConvertTo111 runs (perhaps twice,
// as a batch file run again would), the 1.11 file is changed or cut at
// random, Regenerate20g runs. The first byte's flags add what sysops meet:
// the files named in other letter cases (as DOS tools leave them), the 1.11
// program writing its file back under another case, an other-case copy
// beside an exactly named ExitInfo.BBS (which must never be taken for it),
// Exit.BBS lost before /NEW, and /NEW run with no conversion before it
// (on the same bytes in both files, as an interrupted run leaves them). The
// procedures are called directly, in a temporary directory that is the
// current one while an input runs. Checked: no crash, and the endings and
// files that each procedure promises, each file under the name it must
// have; above all, the 2.0/g record is never lost while the cycle can still
// complete. The harness's own file work (fuzz/harness_files.h) fails as the
// harness's, not as a finding.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dropfix/convert.h"
#include "dropfix/exit_files.h"
#include "dropfix/exit_records.h"
#include "dropfix/regenerate.h"
#include "dropfix/terminal_console.h"
#include "fuzz/exit_record_bytes.h"
#include "fuzz/harness_files.h"

namespace {

using namespace dropfix;
using fuzz::Down111;
using fuzz::Matches;
using fuzz::Up;

void Require(bool condition) { fuzz::files::check(condition); }

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
  std::string Bytes(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
      out += static_cast<char>(at < size ? data[at++] : static_cast<std::uint8_t>(i * 7));
    }
    return out;
  }
};

void Write(const std::string& name, const std::string& bytes) { fuzz::files::put_file(name, bytes); }

std::optional<std::string> Read(const std::string& name) { return fuzz::files::file_bytes(name); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) {
      return false;
    }
  }
  return true;
}

// A name in some letter case: as the program spells it, all upper, all
// lower, or each letter flipped where the bits of `how` say.
std::string Spelled(std::string_view name, std::uint8_t how) {
  std::string spelled(name);
  for (std::size_t i = 0; i < spelled.size(); ++i) {
    char& c = spelled[i];
    const bool upper = c >= 'A' && c <= 'Z';
    if (!upper && (c < 'a' || c > 'z')) {
      continue;
    }
    const bool flip = how % 4 == 1   ? !upper
                      : how % 4 == 2 ? upper
                                     : how % 4 == 3 && ((how >> 2 >> i % 6) & 1);
    if (flip) {
      c = static_cast<char>(c ^ 0x20);
    }
  }
  return spelled;
}

// Where the two files stand: the spelling each has on disk, and the
// other-case copy of ExitInfo.BBS (empty: none) with its bytes.
struct Names {
  std::string info{kExitInfoName};
  std::string saved{kSavedName};
  std::string decoy;
  std::string decoy_bytes;
};

// The entries that are `wanted` in any letter case, the copy apart.
std::vector<std::string> Spellings(const Names& names, std::string_view wanted) {
  std::vector<std::string> found;
  for (const std::string& name : fuzz::files::entries()) {
    if (name != names.decoy && SameIgnoringCase(name, wanted)) {
      found.push_back(name);
    }
  }
  return found;
}

// `wanted` exists once, under `spelling`, with exactly `bytes`.
void Holds(const Names& names, std::string_view wanted, const std::string& spelling,
           const std::string& bytes) {
  Require(Spellings(names, wanted) == std::vector<std::string>{spelling} && Read(spelling) == bytes);
}

void Gone(const Names& names, std::string_view wanted) { Require(Spellings(names, wanted).empty()); }

TerminalConsole QuietConsole() {
  static const int null = open("/dev/null", O_WRONLY);
  return TerminalConsole(null, std::nullopt, false);
}

// ConvertTo111 on `original`, over `old_saved` when there is one; returns
// whether it converted. ExitInfo.BBS keeps its spelling; an Exit.BBS made
// new takes the program's.
bool CheckConvert(Names& names, const std::string& original, const std::optional<std::string>& old_saved) {
  TerminalConsole console = QuietConsole();
  const Ending ending = ConvertTo111(console);
  // An Exit.BBS of a whole record may be the only copy of one: it stays.
  const bool kept = original.size() < kRecord20gSize && old_saved && old_saved->size() >= kRecord20gSize;
  if (!kept) {
    names.saved = std::string(kSavedName);
  }
  Holds(names, kSavedName, names.saved, kept ? *old_saved : original);
  if (original.size() < kRecord20gSize) {
    Require(ending == Ending::Halted(100, Step::ConvertRead));
    Holds(names, kExitInfoName, names.info, original);
    return false;
  }
  Require(ending == Ending::Chosen());
  Holds(names, kExitInfoName, names.info, Down111(original));
  return true;
}

// Regenerate20g on `record111` and the saved copy, if there is one.
void CheckRegenerate(const Names& names, const std::string& record111,
                     const std::optional<std::string>& saved) {
  TerminalConsole console = QuietConsole();
  const Ending ending = Regenerate20g(console);
  const auto saved_unchanged = [&] {
    if (saved) {
      Holds(names, kSavedName, names.saved, *saved);
    } else {
      Gone(names, kSavedName);
    }
  };
  if (record111.size() < kRecord111Size) {
    Require(ending == Ending::Halted(100, Step::RegenRead111));
    Holds(names, kExitInfoName, names.info, record111);
    saved_unchanged();
    return;
  }
  if (!saved) {
    // Nothing to merge into: the 1.11 file goes, one that can hold a 2.0/g
    // record (the only copy of it) stays.
    Require(ending == Ending::Chosen());
    if (record111.size() >= kRecord20gSize) {
      Holds(names, kExitInfoName, names.info, record111);
    } else {
      Gone(names, kExitInfoName);
    }
    return;
  }
  if (saved->size() < kRecord20gSize) {
    Require(ending == Ending::Halted(100, Step::RegenReadSaved));
    Holds(names, kExitInfoName, names.info, record111);
    saved_unchanged();
    return;
  }
  if (record111.size() >= kRecord20gSize) {
    // A whole 2.0/g record is never merged: the same bytes beside it, or the
    // saved record with a 1.11 one merged in, are an interrupted run's,
    // finished; anything else is left for the sysop.
    const std::string record = record111.substr(0, kRecord20gSize);
    const bool merged_in = record111.size() == kRecord20gSize &&
                           (record == saved->substr(0, kRecord20gSize) ||
                            (Matches(Down111(record), *saved) && Up(Down111(record), *saved) == record));
    if (record111 == *saved || merged_in) {
      Require(ending == Ending::Chosen());
      Gone(names, kSavedName);
    } else {
      Require(ending == Ending::Halted(80, Step::RegenSavedDiffers));
      saved_unchanged();
    }
    Holds(names, kExitInfoName, names.info, record111);
    return;
  }
  Require(ending == Ending::Chosen());
  Gone(names, kSavedName);
  if (!Matches(record111, *saved)) {
    Gone(names, kExitInfoName);
    return;
  }
  Holds(names, kExitInfoName, names.info, Up(record111, *saved));
}

std::size_t Length(Input& in, std::size_t below) { return (in.Byte() | std::size_t{in.Byte()} << 8) % below; }

// The files as the input says, then the cycle, or the part of it the input
// leaves them to.
void Cycle(Input& in, Names& names) {
  const std::uint8_t flags = in.Byte();
  const std::string original = in.Bytes(Length(in, 5000));
  std::string saved_spelling(kSavedName);
  if (flags & 8) {  // names in other letter cases
    names.info = Spelled(kExitInfoName, in.Byte());
    saved_spelling = Spelled(kSavedName, in.Byte());
  }
  Write(names.info, original);
  if ((flags & 0x20) && names.info == kExitInfoName && !(flags & 0x10)) {
    names.decoy = Spelled(kExitInfoName, 1);
    names.decoy_bytes = in.Bytes(in.Byte());
    Write(names.decoy, names.decoy_bytes);
  }
  std::optional<std::string> old_saved;
  if (flags & 1) {  // an old saved copy, which the conversion replaces
    old_saved = in.Bytes(Length(in, 5000));
    names.saved = saved_spelling;
    Write(names.saved, *old_saved);
  }
  if (flags & 0x80) {  // /NEW with no conversion before it
    if (old_saved && (flags & 4) && original.size() >= kRecord20gSize) {
      // As an interrupted run leaves them: the same bytes, or (a /NEW killed
      // before its erase) the record merged from a changed 1.11 one.
      old_saved = original;
      Write(names.saved, original);
      std::string info = original;
      if (flags & 2) {
        std::string changed = Down111(original);
        for (std::uint8_t changes = in.Byte() & 15; changes > 0; --changes) {
          changed[Length(in, changed.size())] = static_cast<char>(in.Byte());
        }
        if (Matches(changed, original)) {
          info = Up(changed, original);
        }
      }
      Write(names.info, info);
      CheckRegenerate(names, info, old_saved);
      Gone(names, kSavedName);  // finished, never a conflict
      return;
    }
    CheckRegenerate(names, original, old_saved);
    return;
  }
  if (!CheckConvert(names, original, old_saved)) {
    return;
  }
  if (flags & 4) {  // converted again before any /NEW: nothing changes
    Require(!CheckConvert(names, Down111(original), original));
  }
  // What the 1.11 program may have done to the file.
  std::string record111 = *Read(names.info);
  for (std::uint8_t changes = in.Byte() & 15; changes > 0; --changes) {
    const std::size_t at = Length(in, record111.size());
    record111[at] = static_cast<char>(in.Byte());
  }
  if (flags & 2) {
    record111.resize(Length(in, kRecord111Size + 300));
  }
  if (flags & 0x10) {  // written back, and the saved copy renamed, in other cases
    fuzz::files::remove_entry(names.info);
    names.info = Spelled(kExitInfoName, in.Byte());
    const std::string saved = Spelled(kSavedName, in.Byte());
    fuzz::files::rename_entry(names.saved, saved);
    names.saved = saved;
  }
  Write(names.info, record111);
  std::optional<std::string> saved = original;
  if (flags & 0x40) {  // Exit.BBS lost before /NEW
    fuzz::files::remove_entry(names.saved);
    saved.reset();
  }
  CheckRegenerate(names, record111, saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::files::InPrivateDirectory in_private("dropfix-fuzz");
  Input in{data, size};
  Names names;
  Cycle(in, names);
  // The other-case copy is no drop file of the program's: never touched.
  Require(names.decoy.empty() || Read(names.decoy) == names.decoy_bytes);
  return 0;
}
