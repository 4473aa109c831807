// Replays a recording of record.sh through the key decoder, configured as
// the terminal back end configures it for the recording's TERM (its family,
// its terminfo entry's key strings, the erase character), and says for each
// press what came out against the PC code it must give (pc_codes.txt):
//
//   keyrec_replay RECORDING
//
// one line a press (ok; same: another press of the same bytes' code; limit:
// its row is marked in limits.txt, with what it gives; none: nothing sent;
// WRONG), then the counts. A new recording is read over this way before its
// limits are written down; recorded_keys_tests then holds it.
#include <cctype>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "tests/keyrec/key_recording.h"
#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/input/key_decoder.h"
#include "textwin/terminal/session/key_decoder_setup.h"

namespace {

using keyrec::Codes;
using textwin::platform::KeyDecoder;
using textwin::platform::KeyDecoderConfig;

// The bytes of one press, after the answers to the queries (which may name
// the terminal).
Codes decoded(const KeyDecoderConfig& config, const std::string& replies, const std::string& bytes) {
  KeyDecoder decoder(config);
  decoder.feed(replies, 0);
  while (decoder.next()) {
  }
  decoder.feed(bytes, 0);
  decoder.advance(1000);
  Codes out;
  while (const auto key = decoder.next()) {
    out.push_back(key->code);
  }
  return out;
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

int fail(const std::string& why) {
  std::cerr << "keyrec_replay: " << why << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: keyrec_replay RECORDING\n";
    return 2;
  }
  std::string why;
  const auto r = keyrec::read_recording(argv[1], why);
  const auto pc_codes = r ? keyrec::read_pc_codes(KEYREC_DIR "/pc_codes.txt", why) : std::nullopt;
  const auto limits = pc_codes ? keyrec::read_limits(KEYREC_DIR "/limits.txt", why) : std::nullopt;
  textwin::platform::TermInfo info;
  if (!limits || !textwin::platform::load_terminfo(r->term, true, info, why)) {
    return fail(why);
  }
  const KeyDecoderConfig config =
      textwin::platform::decoder_config_for(info, r->term, r->erase, textwin::platform::kDefaultEscDelayMs);
  const keyrec::Limits none;
  const auto found = limits->find(r->emulator);
  const keyrec::Limits& marked = found == limits->end() ? none : found->second;
  std::map<std::string, const keyrec::Row*> row_of;
  const std::vector<keyrec::Row> rows = keyrec::rows_of(*r);
  for (const keyrec::Row& row : rows) {
    row_of[row.bytes] = &row;
  }
  int right = 0, limited = 0;
  for (const keyrec::Press& p : r->presses) {
    const auto expected = pc_codes->find(p.name);
    if (expected == pc_codes->end()) {
      return fail(p.name + " is not in pc_codes.txt");
    }
    const Codes got = decoded(config, r->replies, p.bytes);
    const char* verdict = p.bytes.empty() ? "none  " : "WRONG ";
    if (!p.bytes.empty()) {
      const keyrec::Row& row = *row_of[p.bytes];
      const auto limit = marked.find(row.presses.front()->name);
      bool other = false;
      for (const keyrec::Press* q : row.presses) {
        other = other || pc_codes->at(q->name) == got;
      }
      if (limit != marked.end()) {
        verdict = limit->second.gives == got ? "limit " : "WRONG ";
      } else if (expected->second == got) {
        verdict = "ok    ";
      } else if (other) {
        verdict = "same  ";
      }
    }
    std::cout << verdict << p.name << "\t" << keyrec::codes_text(expected->second) << "\t"
              << keyrec::codes_text(got) << "\t" << c_string(p.bytes) << "\n";
  }
  for (const keyrec::Row& row : rows) {
    const auto limit = marked.find(row.presses.front()->name);
    const Codes got = decoded(config, r->replies, row.bytes);
    if (limit != marked.end()) {
      limited += limit->second.gives == got ? 1 : 0;
      continue;
    }
    for (const keyrec::Press* p : row.presses) {
      if (pc_codes->at(p->name) == got) {
        ++right;
        break;
      }
    }
  }
  std::cout << rows.size() << " byte strings: " << right << " give a key pressed, " << limited << " of "
            << marked.size() << " marked limits give what limits.txt says (" << r->presses.size()
            << " presses)\n";
  return 0;
}
