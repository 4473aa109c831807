// SKIM.CFG as any bytes, in any of the shapes that sysops' installations
// give it (fuzz/skimcfg_installation.h), read and saved with faults of the
// file layer injected (dosfiles/file_faults.h). The input's first ten bytes
// choose: the shape (three bytes), then which phase the faults fall in and
// how many, then two faults of three bytes each (fuzz/fault_choice.h); the
// rest is the file. An input of SKIM.CFG's bytes alone reads as a plain
// file beside ten zero bytes of choices.
//
// Checked: reading never overruns, every value stays within its width; a
// read shows the file's values, or the defaults under a notice that fits
// its row, or silently the defaults only where no file is there; the read
// changes nothing. A save does what it says:
// saved, the file the name stands for holds exactly the settings' lines,
// every other entry as it was, the file's mode and attributes kept, no new
// file left; not saved, every entry as it was (a file rewritten in place may
// hold the new bytes over the old, which that path does not promise
// against), the failure the one of the call that failed, with its error, or
// the refusal the shape calls for, and a notice that fits. Settings saved
// and read again come back at full width, and saving them again gives the
// very same file.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dosfiles/file_faults.h"
#include "fuzz/fault_choice.h"
#include "fuzz/harness_files.h"
#include "fuzz/skimcfg_installation.h"
#include "setup/config_file.h"
#include "setup/save_notice.h"
#include "setup/settings.h"
#include "textwin/strings.h"

namespace {

using namespace skimcfg;
using dosfiles::Fault;
using dosfiles::FileCall;
using fuzz::files::check;

constexpr std::size_t kChoices = 10;

// The choices of the input's first bytes; zeros past its end.
struct Choices {
  std::uint8_t bytes[kChoices] = {};
  int fault_count() const { return bytes[3] % 3; }
  bool faults_in_read() const { return (bytes[3] >> 2) % 3 != 1; }
  bool faults_in_save() const { return (bytes[3] >> 2) % 3 != 0; }
  std::vector<Fault> faults() const { return fuzz::faults_from(bytes + 4, fault_count()); }
};

bool has_blank(const char* text) {
  for (; *text != '\0'; ++text) {
    if (textwin::is_blank(*text)) {
      return true;
    }
  }
  return false;
}

bool within(const char* buffer, std::size_t width) { return ::strnlen(buffer, width + 1) <= width; }

void check_widths() {
  for (const Setting& setting : settings()) {
    check(within(setting.buffer, static_cast<std::size_t>(setting.width)));
    check(setting.place == Place::line || !has_blank(setting.buffer));
  }
  check(within(paging, kPagingWidth));
  check(std::strchr(bbsdir, '\n') == nullptr);
}

// What every setting holds, in the order of the settings' rows.
std::vector<std::string> values() {
  std::vector<std::string> held;
  for (const Setting& setting : settings()) {
    held.emplace_back(setting.buffer);
  }
  return held;
}

std::vector<std::string> default_values() {
  clear_settings();
  take_defaults();
  return values();
}

void put_values(const std::vector<std::string>& held) {
  for (const Setting& setting : settings()) {
    std::strcpy(setting.buffer, held[static_cast<std::size_t>(setting.row)].c_str());
  }
}

bool met_call(const std::vector<Fault>& met, FileCall call) {
  for (const Fault& fault : met) {
    if (fault.call == call) {
      return true;
    }
  }
  return false;
}

// The read under faults: the file's values (as a read without any fault
// gives them), or the defaults with a notice, or silently the defaults
// where there is no file to read.
void check_read(const fuzz::Installation& at, const ReadResult& read,
                const std::vector<std::string>& file_values) {
  check_widths();
  check(read_notice(read).size() <= kNoticeWidth);
  const std::vector<std::string> now = values();
  if (read.read_failed()) {
    check(now == default_values());
    put_values(now);
    return;
  }
  if (now == file_values) {
    return;
  }
  check(now == default_values() && !at.has_file());
  put_values(now);
}

// The save's failure when nothing failed but the rules: the shape's refusal.
SaveFailure refusal_of(const fuzz::Installation& at) {
  switch (at.shape) {
    case fuzz::Shape::dangling: return SaveFailure::dangling_link;
    case fuzz::Shape::loop: return SaveFailure::link_loop;
    case fuzz::Shape::foreign: return SaveFailure::foreign_link;
    case fuzz::Shape::directory:
    case fuzz::Shape::pipe: return SaveFailure::not_a_file;
    default: break;
  }
  if (at.read_only_file) {
    return SaveFailure::read_only_file;
  }
  return at.read_only_directory ? SaveFailure::read_only_directory : SaveFailure::none;
}

bool is_room_error(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// Whether a failure of this call can end a save with this failure.
bool explains(const Fault& fault, SaveFailure failure) {
  switch (fault.call) {
    case FileCall::status: return failure == SaveFailure::inspect || failure == SaveFailure::open_in_place;
    case FileCall::access: return failure == SaveFailure::not_writable && fault.error == EACCES;
    case FileCall::open: return failure == SaveFailure::open_in_place;
    case FileCall::create: return failure == SaveFailure::create;
    case FileCall::list:  // the name's lookup; the lock's and the leftovers' go on without
    case FileCall::read_link:
    case FileCall::list_attributes:
    case FileCall::get_attribute: return failure == SaveFailure::inspect;
    case FileCall::write:
    case FileCall::truncate:
    case FileCall::close: return failure == SaveFailure::write;
    case FileCall::reserve: return failure == SaveFailure::write && is_room_error(fault.error);
    case FileCall::flush: return failure == SaveFailure::sync;
    case FileCall::rename: return failure == SaveFailure::rename;
    case FileCall::set_attribute:
    case FileCall::set_mode: return failure == SaveFailure::attributes;
    default: return false;  // the lock, the removals, the owner: a save goes on without them
  }
}

void check_result(const fuzz::Installation& at, const SaveResult& result, const std::vector<Fault>& met) {
  // A directory that could not be searched leaves the name as the program spells it.
  check(result.file_name == at.name ||
        (result.failure == SaveFailure::inspect && result.file_name == kConfigFileName));
  check(save_notice(result).size() <= kNoticeWidth);
  if (result.failure == refusal_of(at) && result.error == 0) {
    return;
  }
  bool explained = false;
  for (const Fault& fault : met) {
    const int error = result.failure == SaveFailure::not_writable ? EACCES : result.error;
    explained = explained || (explains(fault, result.failure) && fault.error == error);
  }
  check(explained);
  check(result.message().find(std::strerror(result.error)) != std::string::npos ||
        result.failure == SaveFailure::not_writable);
}

// The entries that the save may leave otherwise: the planted unfinished
// files, which a save removes once it holds the lock (always, when no call
// failed).
void drop_leftovers(const fuzz::Installation& at, fuzz::Tree& before, fuzz::Tree& after, bool must_be_gone) {
  for (const std::string& left : at.leftovers) {
    check(!must_be_gone || !after.contains(left));
    before.erase(left);
    after.erase(left);
  }
}

// No new file left behind, unless the removal of one failed.
void check_no_new_files(const fuzz::Tree& before, const fuzz::Tree& after, const std::vector<Fault>& met) {
  for (const auto& [path, entry] : after) {
    check(before.contains(path) || entry.kind != 'f' || !fuzz::is_unfinished(path) ||
          met_call(met, FileCall::remove));
  }
}

// The files that hold the new text when the save worked: the one the name
// stands for, or the new one; in place, every name of it.
std::vector<std::string> replaced_paths(const fuzz::Installation& at) {
  if (!at.has_file()) {
    return {"SKIM.CFG"};
  }
  if (at.shape == fuzz::Shape::hard_linked) {
    return {at.file, "d/other.cfg"};
  }
  return {at.file};
}

// Bytes a file rewritten in place may hold after a failure: the old, the
// new, or the new written over the old; where cutting it back failed too,
// the old followed by the zero bytes of the room reserved for the new.
bool old_or_new_in_place(const std::string& now, const std::string& old, const std::string& text,
                         bool cut_failed) {
  const bool reserved = cut_failed && now.size() == std::max(old.size(), text.size()) &&
                        now.starts_with(old) && now.find_first_not_of('\0', old.size()) == std::string::npos;
  return now == old || now == text || (old.size() > text.size() && now == text + old.substr(text.size())) ||
         reserved;
}

void check_files(const fuzz::Installation& at, fuzz::Tree before, const SaveResult& result,
                 const std::vector<Fault>& met, const std::string& text) {
  fuzz::Tree after = fuzz::snapshot();
  drop_leftovers(at, before, after, met.empty());
  check_no_new_files(before, after, met);
  fuzz::Tree expected = before;
  for (auto it = after.begin(); it != after.end();) {
    it = !before.contains(it->first) && fuzz::is_unfinished(it->first) ? after.erase(it) : std::next(it);
  }
  if (result.saved()) {
    const bool is_new = !at.has_file();
    for (const std::string& path : replaced_paths(at)) {
      check(after.contains(path) && after[path].kind == 'f' && after[path].holds == text);
      if (is_new) {
        expected[path] = after[path];
      } else {
        expected[path].holds = text;
        if (!met.empty()) {
          // A call that failed and did not stop the save (a file system
          // that keeps no modes or attributes) leaves them out.
          expected[path].mode = after[path].mode;
          expected[path].attributes = after[path].attributes;
        }
      }
    }
  } else if (at.has_file() && (at.shape == fuzz::Shape::hard_linked || met_call(met, FileCall::create))) {
    for (const std::string& path : replaced_paths(at)) {
      check(after.contains(path) && old_or_new_in_place(after[path].holds, before[path].holds, text,
                                                        met_call(met, FileCall::truncate)));
      expected[path].holds = after[path].holds;
    }
  }
  check(after == expected);
}

// Settings saved and read again come back at full width (the times as
// words), the same of them named as untypeable, and saving them again
// gives the same file.
void check_round_trip(const std::string& saved_text, const std::vector<const Setting*>& untypeable) {
  const std::vector<std::string> first = values();
  const ReadResult again = read_config();
  check(!again.read_failed() && again.untypeable == untypeable);
  check_widths();
  const std::vector<std::string> second = values();
  for (const Setting& setting : settings()) {
    const std::size_t row = static_cast<std::size_t>(setting.row);
    std::string padded = first[row];
    if (setting.place == Place::line) {
      padded.resize(static_cast<std::size_t>(setting.width), ' ');
    }
    check(second[row] == padded);
  }
  check(config_text() == saved_text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::files::InPrivateDirectory in("skimcfg-fuzz");
  Choices choices;
  std::memcpy(choices.bytes, data, std::min(size, kChoices));
  const std::size_t skip = std::min(size, kChoices);
  const std::string bytes(reinterpret_cast<const char*>(data) + skip, size - skip);
  const fuzz::Installation at = fuzz::install(choices.bytes[0], choices.bytes[1], choices.bytes[2], bytes);
  const fuzz::Tree before = fuzz::snapshot();
  const std::vector<Fault> faults = choices.faults();

  // What the file holds, read as no fault would: a notice exactly where the
  // name stands for no file that can be read.
  const ReadResult plain = read_config();
  check(plain.read_failed() == at.unreadable());
  check(plain.file_name == at.name);
  check_widths();
  const std::vector<std::string> file_values = values();

  ReadResult read;
  {
    const dosfiles::InjectedFaults injected(choices.faults_in_read() ? faults : std::vector<Fault>{});
    read = read_config();
  }
  check_read(at, read, file_values);
  check(fuzz::snapshot() == before);
  if (!read.read_failed()) {
    check(read.untypeable == plain.untypeable || values() != file_values);
  }

  const std::string text = config_text();
  SaveResult result;
  std::vector<Fault> met;
  {
    const dosfiles::InjectedFaults injected(choices.faults_in_save() ? faults : std::vector<Fault>{});
    result = write_config();
    met = injected.met();
  }
  check_result(at, result, met);
  check_files(at, before, result, met, text);
  if (result.saved()) {
    check_round_trip(text, read.read_failed() ? std::vector<const Setting*>{} : read.untypeable);
    check(write_config().saved() && fuzz::files::file_bytes(replaced_paths(at).front()) == text);
  }
  return 0;
}
