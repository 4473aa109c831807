// Terminfo entries that no machine has: the input is one, compiled in
// terminfo's own format (term(5), with ncurses' extended capabilities) into
// the target's private TERMINFO directory, and both programs read it by its
// name: the library's load_terminfo and Dropfix's LoadTerminalCodes. The
// first byte holds the flags (bit 0 hc, a printing terminal; bit 1 bce; bit
// 2 gn, a generic entry; bit 3 UTF-8 output), the next two the number of
// colours (little-endian, as terminfo stores it: -1 absent, -2 cancelled),
// the rest the strings, each a byte that names the capability (kCapabilities,
// modulo its size) and its value up to a NUL; a later value of the same
// capability replaces an earlier one.
//
// Checked against what the entry holds, as both programs' readers promise:
// no terminal for a printing or generic entry, or one without cup; each
// string as it was where it has no parameters and no delays (terminfo's
// delays never left in as text); the colours, keys, line drawing, cursor
// shapes and input modes the entry gives, none of the strings filled in
// with numbers that asks for a string parameter; Dropfix's clear, reset,
// bold and colours, and the same colours as the library's where both take
// them. A crash of tiparm on such a string is a finding too.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "dropfix/terminal_codes.h"
#include "fuzz/harness_files.h"
#include "tests/support/compiled_terminfo.h"
#include "textwin/terminal/entry/terminfo.h"

namespace {

using textwin::platform::TermInfo;

constexpr const char* kName = "fuzz-entry";

void check(bool ok, int line = __builtin_LINE()) {
  if (!ok) {
    std::fprintf(stderr, "terminfo_entry_fuzz.cpp:%d: the entry is not read as it says\n", line);
    fuzz::files::finding();
  }
}

// The strings that the readers take, standard ones and ncurses' extended
// ones (Ss ... XM, the modified keys).
constexpr std::array<std::string_view, 90> kCapabilities = {
    "cup",   "hpa",   "cuf",   "cuf1",  "home",  "cr",    "cud1",  "cub1",  "rep",   "ech",
    "el",    "ed",    "setaf", "setab", "sgr0",  "bold",  "blink", "rev",   "smul",  "smacs",
    "rmacs", "acsc",  "civis", "cnorm", "cvvis", "smcup", "rmcup", "smkx",  "rmkx",  "smam",
    "rmam",  "clear", "enacs", "bel",   "kmous", "Ss",    "Se",    "BE",    "BD",    "PS",
    "PE",    "XM",    "kcub1", "kcuf1", "kcuu1", "kcud1", "khome", "kend",  "kpp",   "knp",
    "kich1", "kdch1", "kf1",   "kf2",   "kf3",   "kf4",   "kf5",   "kf6",   "kf7",   "kf8",
    "kf9",   "kf10",  "kf11",  "kf12",  "kcbt",  "kbs",   "kent",  "kb2",   "kDC",   "kIC",
    "kLFT5", "kRIT5", "kUP5",  "kDN5",  "kHOM5", "kEND5", "kPRV5", "kNXT5", "kIC5",  "kDC5",
    "kpDOT", "kpZRO", "kpADD", "kpSUB", "kpMUL", "kpDIV", "cup",   "setaf", "clear", "sgr0"};

// The key capabilities among them: every one the entry gives is a key.
bool is_key(std::string_view name) { return name.starts_with('k') && name != "kmous"; }

struct Entry {
  bool hc = false, bce = false, gn = false;
  int colours = -1;
  std::map<std::string, std::string> strings;

  std::optional<std::string> get(const std::string& name) const {
    const auto it = strings.find(name);
    return it == strings.end() ? std::nullopt : std::optional(it->second);
  }
};

Entry read(const std::uint8_t* data, std::size_t size) {
  Entry entry;
  const std::uint8_t flags = size > 0 ? data[0] : 0;
  entry.hc = (flags & 1) != 0;
  entry.bce = (flags & 2) != 0;
  entry.gn = (flags & 4) != 0;
  entry.colours = size > 2 ? static_cast<std::int16_t>(data[1] | data[2] << 8) : -1;
  for (std::size_t at = 3; at < size;) {
    const std::string name(kCapabilities[data[at++] % kCapabilities.size()]);
    std::string value;
    while (at < size && data[at] != 0) {
      value += static_cast<char>(data[at++]);
    }
    ++at;
    entry.strings[name] = value;
  }
  return entry;
}

// The entry in terminfo's compiled form.
std::string compiled(const Entry& entry) {
  test_support::TerminfoEntry compiled{kName, {}, {{"colors", entry.colours}}, entry.strings};
  for (const auto& [name, set] : {std::pair{"hc", entry.hc}, {"bce", entry.bce}, {"gn", entry.gn}}) {
    if (set) {
      compiled.flags.emplace_back(name);
    }
  }
  return test_support::compiled_terminfo(compiled);
}

// --- the checks --------------------------------------------------------------

// A string that neither reader changes: no parameters, no delays.
bool plain(const std::optional<std::string>& value) {
  return value && value->find('%') == std::string::npos && value->find('$') == std::string::npos;
}

// The length of the delay as terminfo writes it at the start of the
// bytes: "$<", a number (with a decimal part or not), '*' or '/' or both,
// and '>'; 0 where none starts there.
std::size_t delay_at(std::string_view bytes) {
  if (!bytes.starts_with("$<")) {
    return 0;
  }
  std::size_t i = 2;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9') {
      ++i;
    }
    return i > from;
  };
  if (!digits()) {
    return 0;
  }
  if (i < bytes.size() && bytes[i] == '.') {
    ++i;
    digits();
  }
  while (i < bytes.size() && (bytes[i] == '*' || bytes[i] == '/')) {
    ++i;
  }
  return i < bytes.size() && bytes[i] == '>' ? i + 1 : 0;
}

bool has_delay(std::string_view bytes) {
  for (std::size_t at = bytes.find("$<"); at != std::string_view::npos; at = bytes.find("$<", at + 1)) {
    if (delay_at(bytes.substr(at)) > 0) {
      return true;
    }
  }
  return false;
}

// Whether every '$' of the string begins a delay. (tputs, through which
// Dropfix sends its strings, sends a '$' that does not on with the byte
// after it, so that "$$<2>" or "$<$<2>5>" leave a delay's text behind: no
// real entry writes so.)
bool only_whole_delays(std::string_view value) {
  for (std::size_t at = value.find('$'); at != std::string_view::npos; at = value.find('$', at)) {
    const std::size_t delay = delay_at(value.substr(at));
    if (delay == 0) {
      return false;
    }
    at += delay;
  }
  return true;
}

// What a reader gives for a capability: as it was where plain, else,
// without parameters, no longer than the entry's and without a delay (where
// it goes through tputs, of an entry whose delays are all whole).
void check_string(const std::string& read, const std::optional<std::string>& value, bool tputs = false) {
  if (!value) {
    check(read.empty());
  } else if (plain(value)) {
    check(read == *value);
  } else if (value->find('%') == std::string::npos) {
    check(read.size() <= value->size());
    check(!has_delay(read) || (tputs && !only_whole_delays(*value)));
  }
}

// Whether a string that is filled in with numbers may ask for a string
// parameter (%s printed, in any of printf's forms, or %l its length),
// which both readers take as absent: not without those letters.
bool may_ask_for_a_string(const std::optional<std::string>& value) {
  return value && value->find_first_of("sl") != std::string::npos;
}

void check_library(const Entry& entry, const TermInfo& info) {
  const auto& out = info.output;
  for (const auto& [name, field] :
       std::initializer_list<std::pair<const char*, const std::string*>>{{"home", &out.home},
                                                                         {"cr", &out.cr},
                                                                         {"cud1", &out.cud1},
                                                                         {"cub1", &out.cub1},
                                                                         {"el", &out.el},
                                                                         {"ed", &out.ed},
                                                                         {"sgr0", &out.sgr0},
                                                                         {"bold", &out.bold},
                                                                         {"blink", &out.blink},
                                                                         {"rev", &out.rev},
                                                                         {"smul", &out.smul},
                                                                         {"smacs", &out.smacs},
                                                                         {"rmacs", &out.rmacs},
                                                                         {"civis", &out.civis},
                                                                         {"cnorm", &out.cnorm},
                                                                         {"cvvis", &out.cvvis},
                                                                         {"smcup", &info.smcup},
                                                                         {"rmcup", &info.rmcup},
                                                                         {"smkx", &info.smkx},
                                                                         {"rmkx", &info.rmkx},
                                                                         {"smam", &info.smam},
                                                                         {"rmam", &info.rmam},
                                                                         {"clear", &info.clear},
                                                                         {"enacs", &info.enacs},
                                                                         {"bel", &info.bel},
                                                                         {"BE", &info.input.paste_on},
                                                                         {"BD", &info.input.paste_off},
                                                                         {"PS", &info.input.paste_start},
                                                                         {"PE", &info.input.paste_end}}) {
    check_string(*field, entry.get(name));
  }
  check(out.bce == entry.bce);
  // Colours only with both setaf and setab (and something in each), each
  // of the first sixteen filled in.
  const auto given = [&](const char* name) { return !entry.get(name).value_or("").empty(); };
  const bool both = given("setaf") && given("setab");
  // (A number absent or cancelled reads as -1, which no colour is below;
  // a string of delays alone is nothing.)
  const auto sure = [&](const char* name) {
    return !may_ask_for_a_string(entry.get(name)) &&
           entry.get(name).value_or("").find('$') == std::string::npos;
  };
  if (sure("setaf") && sure("setab")) {
    check(out.colours == (both ? std::max(entry.colours, -1) : 0));
  }
  for (int c = 0; c < 16; ++c) {
    const std::string& setaf = out.setaf[static_cast<std::size_t>(c)];
    check(c < out.colours || setaf.empty());
    if (c < out.colours && plain(entry.get("setaf"))) {
      check(setaf == *entry.get("setaf"));
    }
  }
  // Every key the entry gives, with its string.
  for (const auto& [key, value] : entry.strings) {
    if (!is_key(key) || !plain(value) || value.empty()) {
      continue;
    }
    const std::string& name = key;
    const auto it =
        std::find_if(info.keys.begin(), info.keys.end(), [&](const auto& k) { return k.first == name; });
    check(it != info.keys.end() && it->second == value);
  }
  // The line-drawing pairs, the last of each character counting.
  if (const auto acsc = entry.get("acsc"); plain(acsc)) {
    std::array<char, 128> map{};
    for (std::size_t i = 0; i + 1 < acsc->size(); i += 2) {
      map[static_cast<std::size_t>((*acsc)[i] & 0x7F)] = (*acsc)[i + 1];
    }
    for (std::size_t c = 0; c < map.size(); ++c) {
      check(map[c] == 0 || out.acs_map[c] == map[c]);
    }
  }
  const auto xm = entry.get("XM");
  const auto kmous = entry.get("kmous");
  if ((!xm || plain(xm)) && (!kmous || plain(kmous))) {
    check(info.input.mouse == ((xm && !xm->empty()) || (kmous && !kmous->empty())));
  }
  // No Ss, no shapes, and the cursor put back by Se and cnorm.
  const auto se = entry.get("Se");
  const auto cnorm = entry.get("cnorm");
  if (!entry.get("Ss") && (!se || plain(se)) && (!cnorm || plain(cnorm))) {
    check(out.shape_block.empty() && out.shape_underline.empty());
    check(info.cursor_reset == se.value_or("") + cnorm.value_or(""));
  }
}

// The PC's colours in ANSI's order: blue and red change places.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// Dropfix: its clear for the help, and its colours where the entry has
// setaf and eight colours or more, the intensity as bold on fewer than
// sixteen; the library's colours where it takes them too.
void check_dropfix(const Entry& entry, const std::optional<dropfix::TerminalCodes>& codes,
                   const std::optional<TermInfo>& info) {
  const auto clear = entry.get("clear");
  const auto setaf = entry.get("setaf");
  const bool colours = setaf && !setaf->empty() && entry.colours >= 8;
  if (plain(clear) && plain(setaf)) {
    check(codes.has_value() == (!clear->empty() || colours));
  }
  if (!codes) {
    return;
  }
  check(codes->assumption.empty());
  check_string(codes->clear, clear, true);
  if (!colours || may_ask_for_a_string(setaf)) {
    return;
  }
  check_string(codes->reset, entry.get("sgr0"), true);
  check_string(codes->bold, entry.colours < 16 ? entry.get("bold") : std::nullopt, true);
  const bool agree = info && info->output.colours >= 8 && setaf->find('$') == std::string::npos;
  for (std::size_t pc = 0; pc < 16; ++pc) {
    const bool bright = entry.colours >= 16 && pc >= 8;
    const auto c = static_cast<std::size_t>(kAnsiOfPc[pc & 7] + (bright ? 8 : 0));
    check(!plain(setaf) || codes->color[pc] == *setaf);
    check(!agree || codes->color[pc] == info->output.setaf[c]);
  }
}

// Dropfix's codes for a terminal that takes no time: no delays.
int null_fd() {
  static const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  return fd;
}

// TERMINFO names the private directory, which stays the same for the run.
void point_terminfo_here() {
  static const bool pointed = [] {
    std::array<char, 4096> here{};
    if (::getcwd(here.data(), here.size()) == nullptr) {
      fuzz::files::harness_failed("cannot name its directory", errno);
    }
    ::setenv("TERMINFO", here.data(), 1);
    return true;
  }();
  static_cast<void>(pointed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Entry entry = read(data, size);
  const fuzz::files::InPrivateDirectory in("terminfo-entry-fuzz");
  point_terminfo_here();
  fuzz::files::put_directory(std::string(1, kName[0]));
  fuzz::files::put_file(test_support::terminfo_file(kName), compiled(entry));
  const bool utf8 = size > 0 && (data[0] & 8) != 0;

  TermInfo info;
  std::string why;
  bool unknown = false;
  const bool loaded = textwin::platform::load_terminfo(kName, utf8, info, why, &unknown);
  const auto cup = entry.get("cup");
  if (entry.hc || entry.gn || !cup || cup->empty()) {
    check(!loaded && why.find('\n') == std::string::npos);
    // There is an entry: what it holds refuses it (a generic one terminfo
    // may count as none).
    check(entry.gn || !unknown);
  } else if (plain(cup)) {
    check(loaded);
  }
  if (loaded) {
    check(info.output.utf8 == utf8);
    check_library(entry, info);
  }

  const std::optional<dropfix::TerminalCodes> codes = dropfix::LoadTerminalCodes(null_fd(), kName);
  if (entry.hc || entry.gn) {
    check(!codes);
  } else {
    check_dropfix(entry, codes, loaded ? std::optional(info) : std::nullopt);
  }
  return 0;
}
