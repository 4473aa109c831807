// SKIMCFG's whole run on a screen of memory (fuzz/window_script.h): the
// command line's help and version checks, then run_setup itself (the
// reading, the opening, the settings form with its nine fields, their
// checks and hooks, get_key, the save, and the form given back after a
// failed one) with any keys, over any SKIM.CFG in any shape of its
// directory (fuzz/skimcfg_installation.h), with faults of the file layer
// (dosfiles/file_faults.h) that make reads and saves fail.
//
// The input: three bytes of the shape, one of the number of faults and two
// faults of three bytes each (fuzz/fault_choice.h), one of the first
// argument (the help and the version end the run there), one of what
// SKIM.CFG holds (a saved file of the defaults, one of the input's values,
// or the input's bytes) with those values or bytes, then the keys:
// printable characters, the form's keys, F10, any code. When they run out
// (or after the 48th), Esc.
//
// Checked, as the form opens and whenever it comes back: the notice row
// holds nothing or one notice, centred between the header's borders (at
// the start, what the reading found, as a read of the file says it; after
// a failed save, that it was not saved and what the keys do); when the form
// comes back after a failed save, it shows the values it showed when F10
// was pressed, the cursor where it stood, and the files are as they were.
// At the end: the run saved, and the file holds exactly what the fields
// showed at that F10, which a read gives back; or it did not, and every
// file is as it was (a file rewritten in place may hold the new bytes over
// the old). The help is asked for by exactly /?, -h and --help as the first
// argument, and fits 79 columns; the version by --version.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dosfiles/file_faults.h"
#include "fuzz/fault_choice.h"
#include "fuzz/harness_files.h"
#include "fuzz/skimcfg_installation.h"
#include "fuzz/window_script.h"
#include "setup/config_file.h"
#include "setup/program_help.h"
#include "setup/save_notice.h"
#include "setup/settings.h"
#include "setup/setup_flow.h"
#include "setup/setup_screen.h"
#include "textwin/keyboard.h"
#include "textwin/platform/platform.h"
#include "textwin/reset.h"

namespace {

using namespace skimcfg;
using dosfiles::Fault;
using dosfiles::FileCall;
using fuzz::files::check;

constexpr std::size_t kChoices = 12;

// Keys past these are not read: the form's every key redraws its fields,
// so an input costs in proportion to its keys, and a campaign with up to 300
// of them reached no edge more than its corpus does with 48, at a third of
// the speed.
constexpr int kMostKeys = 48;

// Where the form's fields stand on the screen: the window's interior from
// row 10 and column 13, each field in its row from interior column 16.
constexpr int kFirstFieldRow = 10;
constexpr int kFieldColumn = 13 + 16;
constexpr int kNoticeRow = 4;

// Set in werror while a read of the form runs; the flow stores the read's
// result there when it returns, so a key that finds something else there
// belongs to a read that came after a failed save.
constexpr std::int16_t kReading = 0x7FFF;

using Fields = std::vector<std::string>;

// The characters of `width` cells of a row from a column, as they stand.
std::string text_at(int row, int col, int width) {
  std::string text;
  for (int cell = row * textwin::platform::kScreenCols + col; width > 0; ++cell, --width) {
    text.push_back(static_cast<char>(fuzz::screen().cells[static_cast<std::size_t>(cell)] & 0xFF));
  }
  return text;
}

Fields fields_shown() {
  Fields shown;
  for (const Setting& setting : settings()) {
    shown.push_back(text_at(kFirstFieldRow + setting.row, kFieldColumn, setting.width));
  }
  return shown;
}

std::string row_text(int row) { return text_at(row, 0, textwin::platform::kScreenCols); }

// The notice row's text between the borders, with the borders as those of
// the row above; empty when it is blank; else centred as show_notice puts it.
std::string notice_shown() {
  const std::string row = row_text(kNoticeRow);
  const std::string above = row_text(kNoticeRow - 1);
  check(row.front() == above.front() && row.back() == above.back());
  const std::string inside = row.substr(1, row.size() - 2);
  const std::size_t first = inside.find_first_not_of(' ');
  if (first == std::string::npos) {
    return "";
  }
  const std::size_t last = inside.find_last_not_of(' ');
  const std::string notice = inside.substr(first, last - first + 1);
  check(notice.size() <= kNoticeWidth && first == (inside.size() - notice.size()) / 2);
  return notice;
}

bool is_save_notice(const std::string& notice) {
  return notice.starts_with("Not saved: ") &&
         (notice.ends_with(". F10 tries again, Esc leaves without saving") ||
          notice.ends_with(" could not be read. Esc leaves without saving"));
}

// The keys of the input, and what the run saw at them.
struct Run {
  fuzz::Script keys{nullptr, 0};
  int keys_given = 0;
  int escapes = 0;  // given once the keys ran out
  const fuzz::Installation* at = nullptr;
  fuzz::Tree before;
  std::string first_notice;  // as a read of the file says
  bool first_key = true;
  Fields last_fields;
  textwin::FormPlace last_place{};
  const dosfiles::InjectedFaults* faults = nullptr;

  bool any_fault_met() const { return faults != nullptr && !faults->met().empty(); }
};

Run* run_now = nullptr;

constexpr std::uint16_t kFormKeys[] = {
    textwin::kKeyF10,
    textwin::kKeyCtrlEnter,
    textwin::kKeyEnter,
    textwin::kKeyTab,
    textwin::kKeyShiftTab,
    textwin::kKeyUp,
    textwin::kKeyDown,
    textwin::kKeyLeft,
    textwin::kKeyRight,
    textwin::kKeyCtrlLeft,
    textwin::kKeyCtrlRight,
    textwin::kKeyHome,
    textwin::kKeyEnd,
    textwin::kKeyCtrlHome,
    textwin::kKeyCtrlEnd,
    textwin::kKeyIns,
    textwin::kKeyDel,
    textwin::kKeyBackspace,
    textwin::kKeyCtrlBackspace,
    textwin::kKeyCtrlT,
    textwin::kKeyCtrlU,
    textwin::kKeyCtrlY,
    textwin::kKeyCtrlR,
    textwin::kKeyFullStop,
    textwin::kKeyKeypadFullStop,
    textwin::kKeyEsc,
};
constexpr int kPrintable = 0x5F;  // the printable ASCII characters, from the space

std::uint16_t next_scripted(fuzz::Script& keys) {
  const int choice = keys.byte();
  if (choice < kPrintable) {
    return static_cast<std::uint16_t>(0x20 + choice);
  }
  if (choice < kPrintable + static_cast<int>(std::size(kFormKeys))) {
    return kFormKeys[choice - kPrintable];
  }
  return static_cast<std::uint16_t>(keys.byte() << 8 | keys.byte());
}

// The notice row: at the first key, what the reading found (as a read of
// the file without faults says it, unless a fault changed that); later,
// that notice still, or that of a failed save.
void check_notice(Run& run) {
  const std::string notice = notice_shown();
  if (run.first_key) {
    check(notice == run.first_notice || run.any_fault_met());
    run.first_notice = notice;
  } else {
    check(notice.empty() || notice == run.first_notice || is_save_notice(notice));
  }
}

// Every file as it was before the run: the unfinished files planted may be
// gone, none new is left (unless removing it failed), and a file rewritten
// in place may hold new bytes over the old where that path was taken.
void check_files_as_before(const Run& run, const std::vector<Fault>& met) {
  const fuzz::Installation& at = *run.at;
  fuzz::Tree now = fuzz::snapshot();
  fuzz::Tree before = run.before;
  for (const std::string& left : at.leftovers) {
    now.erase(left);
    before.erase(left);
  }
  const bool removal_failed =
      std::any_of(met.begin(), met.end(), [](const Fault& f) { return f.call == FileCall::remove; });
  for (auto it = now.begin(); it != now.end();) {
    const bool left_new = !before.contains(it->first) && fuzz::is_unfinished(it->first);
    check(!left_new || removal_failed);
    it = left_new ? now.erase(it) : std::next(it);
  }
  const bool in_place =
      at.shape == fuzz::Shape::hard_linked ||
      std::any_of(met.begin(), met.end(), [](const Fault& f) { return f.call == FileCall::create; });
  for (const std::string& path : {at.file, std::string("d/other.cfg")}) {
    if (in_place && now.contains(path) && before.contains(path)) {
      now[path].holds = before[path].holds;
    }
  }
  check(now == before);
}

// A read after a failed save: the form as it was at the F10 that failed,
// the cursor where it stood, under the notice of the failure, the files
// untouched.
void check_form_given_back(const Run& run) {
  check(is_save_notice(notice_shown()));
  check(fields_shown() == run.last_fields);
  check(form_place.field == run.last_place.field && form_place.position == run.last_place.position);
  check_files_as_before(run, run.faults->met());
}

// Only these accept the form: the fields they find are what a save writes,
// and what the form shows again should the save fail.
bool may_accept(std::uint16_t key) {
  return key == textwin::kKeyF10 || key == textwin::kKeyCtrlEnter || key == textwin::kKeyEnter;
}

std::uint16_t next_key() {
  Run& run = *run_now;
  const bool given_back = werror != kReading;
  if (given_back) {
    check(!run.first_key);
    werror = kReading;
    check_form_given_back(run);
  }
  if (run.first_key || given_back) {
    check_notice(run);
  }
  run.first_key = false;
  std::uint16_t key = textwin::kKeyEsc;
  if (run.keys.done() || ++run.keys_given > kMostKeys) {
    check(++run.escapes <= 2);
  } else {
    key = next_scripted(run.keys);
  }
  if (may_accept(key)) {
    run.last_fields = fields_shown();
    run.last_place = form_place;
  }
  return key;
}

// What SKIM.CFG holds, as the input says: a saved file of the defaults, one
// of values from the input (any bytes, each cut to its width), or bytes.
std::string file_from(fuzz::Script& script) {
  const int kind = script.below(3);
  if (kind == 2) {
    return script.bytes(static_cast<std::size_t>(script.byte() * 4));
  }
  clear_settings();
  take_defaults();
  if (kind == 1) {
    for (const Setting& setting : settings()) {
      const std::string value = script.bytes(static_cast<std::size_t>(script.below(setting.width + 1)));
      const std::size_t size = ::strnlen(value.c_str(), static_cast<std::size_t>(setting.width));
      std::memcpy(setting.buffer, value.data(), size);
      setting.buffer[size] = '\0';
    }
  }
  return config_text();
}

// The first argument as the input chooses it; whether it asks for the help
// (exactly /?, -h or --help, which fits 79 columns) or the version (exactly
// --version), instead of the setup.
bool check_help(int choice, fuzz::Script& script) {
  const char* const words[] = {"/?",   "-h",  "--help", "--version", "/H", "-help",
                               "help", "/??", "--HELP", "-?",        "-v"};
  std::string word;
  if (choice % 16 < static_cast<int>(std::size(words))) {
    word = words[choice % 16];
  } else if (choice % 16 < 14) {
    word = script.bytes(static_cast<std::size_t>(script.below(10)));
    word.resize(::strnlen(word.c_str(), word.size()));
  }
  const char* argv[] = {"SKIMCFG", word.c_str(), "--help", nullptr};
  const int argc = choice % 16 == 15 ? 1 : 3;
  const bool help = asks_for_help(argc, argv);
  const bool version = asks_for_version(argc, argv);
  check(help == (argc > 1 && (word == "/?" || word == "-h" || word == "--help")));
  check(version == (argc > 1 && word == "--version"));
  if (help) {
    std::istringstream lines(program_help());
    for (std::string line; std::getline(lines, line);) {
      check(line.size() <= 79);
    }
  }
  if (version) {
    check(version_line().starts_with("SKIMCFG ") && version_line().ends_with("\n"));
  }
  return help || version;
}

// After the run: saved, the file holds exactly the fields shown at the F10,
// and a read gives them back; not saved, nothing changed.
void check_ending(const Run& run, const std::optional<SaveResult>& result, const std::vector<Fault>& met) {
  if (!result || !result->saved()) {
    check(!result || save_notice(*result).size() <= kNoticeWidth);
    check_files_as_before(run, met);
    return;
  }
  const Fields& shown = run.last_fields;
  for (const Setting& setting : settings()) {
    check(setting.buffer == shown[static_cast<std::size_t>(setting.row)]);
  }
  const std::string text = config_text();
  check(fuzz::files::file_bytes(run.at->has_file() ? run.at->file : std::string(kConfigFileName)) == text);
  check(!read_config().read_failed());
  for (const Setting& setting : settings()) {
    std::string read_back = setting.buffer;
    read_back.resize(static_cast<std::size_t>(setting.width), ' ');
    check(read_back == shown[static_cast<std::size_t>(setting.row)]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t choices[kChoices] = {};
  std::memcpy(choices, data, std::min(size, kChoices));
  const std::size_t skip = std::min(size, kChoices);
  fuzz::Script script(data + skip, size - skip);
  if (check_help(choices[10], script)) {
    return 0;
  }
  const fuzz::files::InPrivateDirectory in("skimcfg-form-fuzz");
  const std::string file = file_from(script);
  const fuzz::Installation at = fuzz::install(choices[0], choices[1], choices[2], file);
  Run run;
  run.at = &at;
  run.before = fuzz::snapshot();
  run.first_notice = read_notice(read_config());
  run.keys = script;

  fuzz::screen().reset();
  fuzz::screen().keys = next_key;
  textwin::platform::install(fuzz::screen());
  textwin::reset_library();
  run_now = &run;
  werror = kReading;
  std::optional<SaveResult> result;
  std::vector<Fault> met;
  {
    const dosfiles::InjectedFaults injected(fuzz::faults_from(choices + 4, choices[3] % 3));
    run.faults = &injected;
    result = run_setup();
    met = injected.met();
    run.faults = nullptr;
  }
  check(run.escapes <= 2);
  check_ending(run, result, met);
  run_now = nullptr;
  textwin::reset_library();
  textwin::platform::uninstall();
  return 0;
}
