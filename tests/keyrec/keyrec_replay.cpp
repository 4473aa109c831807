// Replays a recording of record.sh through the key decoder, configured as
// the terminal back end configures it for the recording's TERM (its family,
// its terminfo entry's key strings, the erase character), and says for each
// press what came out against the PC code expected:
//
//   keyrec_replay RECORDING           one line a press, then the counts
//   keyrec_replay --table RECORDING   the recording as rows of a decoder
//                                     table test: each distinct byte string
//                                     once (a std::string literal, so that
//                                     NUL is a byte), with what it decodes to
//                                     now
//
// Presses that send the same bytes cannot be told apart: a byte string
// decodes right when it gives the code of one of the keys that send it.
// The counts leave out the keypad keys that send what a key of the main
// keyboard sends (a digit, a control character, Esc and a character, a
// kitty code of a control character), and NUL, which Ctrl-Space sends as
// Ctrl-@ does.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/input/key_decoder.h"
#include "textwin/terminal/session/key_decoder_setup.h"

namespace {

using textwin::platform::KeyDecoder;
using textwin::platform::KeyDecoderConfig;

struct Press {
  std::string key, expected, name, bytes;
};

struct Recording {
  std::string term;
  char erase = 0;
  std::string replies;  // what the terminal answered to the queries at the start
  std::vector<Press> presses;
};

std::string from_hex(const std::string& hex) {
  std::istringstream in(hex);
  std::string out, byte;
  while (in >> byte) {
    out.push_back(static_cast<char>(std::stoi(byte, nullptr, 16)));
  }
  return out;
}

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

bool read_recording(const char* path, Recording& r) {
  std::ifstream in(path);
  if (!in) {
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("# TERM=")) {
      r.term = line.substr(7);
    }
    if (line.starts_with("# erase=")) {
      r.erase = line.substr(8) == "^H" ? '\x08' : '\x7f';
    }
    if (line.starts_with("# replies=")) {
      r.replies = from_hex(line.substr(10));
    }
    if (line.empty() || line[0] == '#') {
      continue;
    }
    auto f = split_tabs(line);
    f.resize(4);
    r.presses.push_back({f[0], f[1], f[2], from_hex(f[3])});
  }
  return true;
}

// The bytes of one press, after the answers to the queries (which may name
// the terminal).
std::string decoded(const KeyDecoderConfig& config, const std::string& replies, const std::string& bytes) {
  KeyDecoder decoder(config);
  decoder.feed(replies, 0);
  while (decoder.next()) {
  }
  decoder.feed(bytes, 0);
  decoder.advance(1000);
  std::string out;
  while (const auto key = decoder.next()) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", key->code);
    out += out.empty() ? hex : std::string(" ") + hex;
  }
  return out.empty() ? "-" : out;
}

std::string c_string(const std::string& bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\') {
      // A hex escape swallows the hex digits after it: close the string.
      if (out.size() >= 4 && out[out.size() - 4] == '\\' && std::isxdigit(b)) {
        out += "\" \"";
      }
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      out += hex;
    }
  }
  return out + "\"";
}

void print_table(const KeyDecoderConfig& config, const Recording& r) {
  std::map<std::string, std::vector<const Press*>> by_bytes;
  std::vector<std::string> order;
  for (const Press& p : r.presses) {
    if (p.bytes.empty()) {
      continue;
    }
    if (by_bytes[p.bytes].empty()) {
      order.push_back(p.bytes);
    }
    by_bytes[p.bytes].push_back(&p);
  }
  for (const std::string& bytes : order) {
    const std::string codes = decoded(config, r.replies, bytes);
    std::string names;
    bool right = false;
    for (const Press* p : by_bytes[bytes]) {
      names += (names.empty() ? "" : ", ") + p->name;
      right = right || p->expected == codes;
    }
    std::string list;
    if (codes != "-") {
      std::istringstream in(codes);
      for (std::string code; in >> code;) {
        list += (list.empty() ? "0x" : ", 0x") + code;
      }
    }
    std::cout << "    {" << c_string(bytes) << "s, {" << list << "}},  // " << names
              << (right ? "" : "  [WRONG]") << "\n";
  }
}

// Bytes that a key of the main keyboard sends: no CSI or SS3 sequence (or
// that sequence with Alt's Esc before it), or kitty's CSI code u for a
// control character.
bool main_keyboard_bytes(const std::string& bytes) {
  const std::string_view b = bytes;
  const std::string_view rest = b.starts_with("\x1b\x1b") ? b.substr(1) : b;
  if (!rest.starts_with("\x1b[") && !rest.starts_with("\x1bO")) {
    return true;
  }
  if (!rest.starts_with("\x1b[") || rest.back() != 'u') {
    return false;
  }
  const int code = std::atoi(std::string(rest.substr(2)).c_str());
  return code < 0x20;
}

}  // namespace

int main(int argc, char** argv) {
  const bool table = argc == 3 && std::string(argv[1]) == "--table";
  if (argc != 2 && !table) {
    std::cerr << "usage: keyrec_replay [--table] RECORDING\n";
    return 2;
  }
  Recording r;
  if (!read_recording(argv[argc - 1], r) || r.term.empty()) {
    std::cerr << "keyrec_replay: cannot read " << argv[argc - 1] << "\n";
    return 2;
  }
  textwin::platform::TermInfo info;
  std::string why;
  if (!textwin::platform::load_terminfo(r.term, true, info, why)) {
    std::cerr << "keyrec_replay: " << why << "\n";
    return 2;
  }
  const KeyDecoderConfig config =
      textwin::platform::decoder_config_for(info, r.term, r.erase, textwin::platform::kDefaultEscDelayMs);
  if (table) {
    print_table(config, r);
    return 0;
  }
  // The presses of each byte string: the string decodes right when it gives
  // the code of one of them (the terminal cannot tell them apart).
  std::map<std::string, std::vector<const Press*>> senders;
  for (const Press& p : r.presses) {
    senders[p.bytes].push_back(&p);
  }
  int strings = 0, right = 0;
  for (const auto& [bytes, presses] : senders) {
    if (bytes.empty() || bytes == std::string(1, '\0')) {
      continue;
    }
    bool keypad = true;
    for (const Press* p : presses) {
      keypad = keypad && p->name.starts_with("NL");
    }
    if (keypad && main_keyboard_bytes(bytes)) {
      continue;
    }
    const std::string got = decoded(config, r.replies, bytes);
    ++strings;
    for (const Press* p : presses) {
      if (p->expected == got) {
        ++right;
        break;
      }
    }
  }
  for (const Press& p : r.presses) {
    const std::string got = decoded(config, r.replies, p.bytes);
    bool other = false;
    for (const Press* q : senders[p.bytes]) {
      other = other || q->expected == got;
    }
    const char* verdict = p.expected == got ? "ok    "
                          : p.bytes.empty() ? "none  "
                          : other           ? "same  "
                                            : "WRONG ";
    std::cout << verdict << p.name << "\t" << p.expected << "\t" << got << "\t" << c_string(p.bytes) << "\n";
  }
  std::cout << right << " of " << strings << " byte strings decode to a key that sends them ("
            << r.presses.size() << " presses)\n";
  return 0;
}
