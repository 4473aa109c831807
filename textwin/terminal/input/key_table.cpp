// Built-in key strings per terminal family and terminfo's strings.
//
// Most keys of every family arrive in the common forms that the CSI parser
// reads (ESC [ A, ESC O A, ESC [ 1;5D, ESC [ 3~, ESC [ 7^, ESC [ [ A ...);
// they need no table. The tables hold what only one family means by a string,
// and they win over terminfo's strings, which win over the common forms.
#include "textwin/terminal/input/key_table.h"

#include <array>
#include <string_view>

namespace textwin::platform::keys {
namespace {

struct Entry {
  std::string bytes;
  Stroke stroke;
};

// The application keypad sends ESC O and one of these finals for 0-9 and
// the full stop (xterm's order: p is 0, y is 9, n the full stop). What they
// mean depends on the family. The terminals that send them at all (rxvt,
// mlterm, st, zutty, Eterm, PuTTY's pterm) send them for the Num Lock off
// keys, and plain digits with Num Lock on, as xterm, VTE, Konsole and kitty
// do for every keypad key: so they are the Num Lock off keys for xterm's
// family too. The Linux console sends them for the digits in both states,
// and tmux and screen pass on what the terminal outside them sends (the
// console's among them): there they are the digits.
constexpr std::string_view kKeypadFinals = "pqrstuvwxyn";
constexpr std::array<Named, 11> kNumLockOn = {Named::kp0, Named::kp1, Named::kp2,       Named::kp3,
                                              Named::kp4, Named::kp5, Named::kp6,       Named::kp7,
                                              Named::kp8, Named::kp9, Named::kp_decimal};
constexpr std::array<Named, 11> kNumLockOff = {
    Named::kp_insert, Named::kp_end,  Named::kp_down, Named::kp_page_down, Named::kp_left, Named::kp_begin,
    Named::kp_right,  Named::kp_home, Named::kp_up,   Named::kp_page_up,   Named::kp_del};

void add_keypad(const std::array<Named, 11>& keys, std::vector<Entry>& entries) {
  for (std::size_t i = 0; i < kKeypadFinals.size(); ++i) {
    entries.push_back({std::string("\x1bO") + kKeypadFinals[i], key(keys[i])});
  }
}

std::vector<Entry> family_entries(TerminalFamily family) {
  std::vector<Entry> entries;
  const bool num_lock_off = family == TerminalFamily::rxvt || family == TerminalFamily::xterm;
  add_keypad(num_lock_off ? kNumLockOff : kNumLockOn, entries);
  // The Linux console sends ESC Tab for Shift-Tab; elsewhere it is Alt-Tab.
  if (family == TerminalFamily::linux_console) {
    entries.push_back({"\x1b\t", key(Named::tab, kShift)});
  }
  return entries;
}

const std::array<TerminfoKey, 45> kTerminfoKeys = {{
    {"kcub1", key(Named::left)},
    {"kcuf1", key(Named::right)},
    {"kcuu1", key(Named::up)},
    {"kcud1", key(Named::down)},
    {"khome", key(Named::home)},
    {"kend", key(Named::end)},
    {"kpp", key(Named::page_up)},
    {"knp", key(Named::page_down)},
    {"kich1", key(Named::insert)},
    {"kdch1", key(Named::del)},
    {"kf1", key(Named::f1)},
    {"kf2", key(Named::f2)},
    {"kf3", key(Named::f3)},
    {"kf4", key(Named::f4)},
    {"kf5", key(Named::f5)},
    {"kf6", key(Named::f6)},
    {"kf7", key(Named::f7)},
    {"kf8", key(Named::f8)},
    {"kf9", key(Named::f9)},
    {"kf10", key(Named::f10)},
    {"kf11", key(Named::f11)},
    {"kf12", key(Named::f12)},
    {"kcbt", key(Named::tab, kShift)},
    {"kbs", key(Named::backspace)},
    {"kent", key(Named::kp_enter)},
    {"kb2", key(Named::kp_begin)},
    {"kLFT5", key(Named::left, kCtrl)},
    {"kRIT5", key(Named::right, kCtrl)},
    {"kUP5", key(Named::up, kCtrl)},
    {"kDN5", key(Named::down, kCtrl)},
    {"kHOM5", key(Named::home, kCtrl)},
    {"kEND5", key(Named::end, kCtrl)},
    {"kPRV5", key(Named::page_up, kCtrl)},
    {"kNXT5", key(Named::page_down, kCtrl)},
    {"kIC5", key(Named::insert, kCtrl)},
    {"kDC5", key(Named::del, kCtrl)},
    {"kpDOT", key(Named::kp_decimal)},
    {"kpZRO", key(Named::kp0)},
    {"kpADD", key(Named::kp_add)},
    {"kpSUB", key(Named::kp_subtract)},
    {"kpMUL", key(Named::kp_multiply)},
    {"kpDIV", key(Named::kp_divide)},
    {"kcbt2", key(Named::tab, kShift)},
    {"kDC", key(Named::del)},
    {"kIC", key(Named::insert)},
}};

// A key string worth a table entry: an escape sequence of sensible length
// (a single byte is either kbs or a character, and stays one).
bool usable(std::string_view bytes) { return bytes.size() >= 2 && bytes.size() <= 16 && bytes[0] == '\x1b'; }

bool backspace_byte(char c) { return c == 0x08 || c == 0x7F; }

}  // namespace

std::span<const TerminfoKey> terminfo_keys() { return kTerminfoKeys; }

void add_putty_keys(SequenceTable& table) {
  const Entry entries[] = {
      {"\x1b[A", key(Named::up, kCtrl)},    {"\x1b[B", key(Named::down, kCtrl)},
      {"\x1b[C", key(Named::right, kCtrl)}, {"\x1b[D", key(Named::left, kCtrl)},
      {"\x1bOP", key(Named::none)},         {"\x1bOQ", key(Named::kp_divide)},
      {"\x1bOR", key(Named::kp_multiply)},  {"\x1bOS", key(Named::kp_subtract)},
      {"\x1bOl", key(Named::kp_add)},       {"\x1bOm", key(Named::kp_add)},
  };
  for (const Entry& e : entries) {
    table.strokes.insert_or_assign(e.bytes, e.stroke);
  }
}

SequenceTable build_table(TerminalFamily family,
                          const std::vector<std::pair<std::string, std::string>>& terminfo, char erase) {
  SequenceTable table;
  for (const auto& [name, bytes] : terminfo) {
    if (name == "kbs") {
      if (bytes.size() == 1 && backspace_byte(bytes[0])) {
        table.backspace = bytes[0];
      }
      continue;
    }
    for (const TerminfoKey& k : kTerminfoKeys) {
      if (name == k.name && usable(bytes)) {
        table.strokes.insert_or_assign(bytes, k.stroke);
      }
    }
  }
  // The family's own strings win: terminfo's kb2 is often one of the keypad
  // strings (mlterm's \EOr, which its keypad sends for Down).
  for (Entry& e : family_entries(family)) {
    table.strokes.insert_or_assign(std::move(e.bytes), e.stroke);
  }
  // The erase character is what this keyboard is set up to send; terminfo
  // only says what the terminal sends by default.
  if (backspace_byte(erase)) {
    table.backspace = erase;
  }
  return table;
}

}  // namespace textwin::platform::keys
