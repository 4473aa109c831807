// The recordings of real key presses (record.sh) as data: a recording, the
// PC code each press must give (pc_codes.txt) and the rows a terminal
// cannot send as the key pressed (limits.txt), read for the recorded-keys
// test and for keyrec_replay.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace keyrec {

using Codes = std::vector<std::uint16_t>;

struct Press {
  std::string key;    // as xdotool pressed it
  std::string name;   // the key's name, as pc_codes.txt knows it
  std::string bytes;  // what the emulator sent; empty for nothing
};

struct Recording {
  std::string emulator;  // the first word of `# emulator=`
  std::string term;
  char erase = '\x7f';
  std::string replies;  // the answers to the queries at the start
  std::vector<Press> presses;
};

// One byte string of a recording and the presses that sent it, which the
// terminal cannot tell apart.
struct Row {
  std::string bytes;
  std::vector<const Press*> presses;
};

struct Limit {
  Codes gives;
  std::string why;
};

// The emulator's rows by the name of their first press.
using Limits = std::map<std::string, Limit>;

// Each reader says what is wrong with its file in `why` and gives nothing.
std::optional<Recording> read_recording(const std::string& path, std::string& why);
std::optional<std::map<std::string, Codes>> read_pc_codes(const std::string& path, std::string& why);
std::optional<std::map<std::string, Limits>> read_limits(const std::string& path, std::string& why);

// The distinct byte strings the emulator sent, in the order first sent.
std::vector<Row> rows_of(const Recording& recording);

// Whether the press was made with Shift, Ctrl or Alt held.
bool modified(const Press& press);

// "1C0D 011B", or "-" for no codes.
std::string codes_text(const Codes& codes);

}  // namespace keyrec
