// Feeds the key decoder random terminal input. The first three bytes choose
// the family, the Esc wait, terminfo's kbs, the erase character, the
// console shift state, the encoding (UTF-8 or a locale's), what a line feed
// is and the paste brackets; or (bit 5 of the first byte) the decoder is
// set up as the terminal back end sets it up, from a real terminfo entry's
// key strings and paste brackets and a TERM value, the entry's own name or
// (bit 4) one taken from the input, which decides the family and what a
// line feed is. The rest is the input (with pastes, mouse reports and
// characters of any encoding in the seeds and the dictionary).
// It is decoded three ways: in one read; in random pieces that arrive
// within the wait (which must give exactly the same keys, pastes and
// replies); and in random pieces at random times with advance() called at
// random. Every key must be one the keyboard table names, a pasted key a
// character (never a control, so that a paste cannot move or accept), the
// pastes numbered in order, and once the wait has run out nothing may be
// held back but a paste that has not ended.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/input/key_decoder.h"
#include "textwin/terminal/input/locale_text.h"
#include "textwin/terminal/session/key_decoder_setup.h"

namespace {

using textwin::platform::KeyDecoder;
using textwin::platform::KeyDecoderConfig;
using textwin::platform::Keystroke;
using textwin::platform::LocaleText;
using textwin::platform::TerminalFamily;
using textwin::platform::TermInfo;

struct Outcome {
  std::vector<Keystroke> keys;
  bool kitty = false;
  bool primary = false;
  bool operator==(const Outcome&) const = default;
};

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

void take_keys(KeyDecoder& decoder, Outcome& out) {
  while (const auto key = decoder.next()) {
    check(!textwin::platform::key_name(key->code).empty());
    if (key->paste != 0) {
      // A key with a scan code is a character the keyboard has; without one,
      // a code page 437 glyph (0x18 is the up arrow's), which no key the
      // forms act on shares, as every one of those has a scan code.
      const unsigned ch = key->code & 0xFFu;
      check(key->code >> 8 == 0 ? ch != 0 : ch >= 0x20 && ch != 0x7F);
      check(out.keys.empty() || key->paste >= out.keys.back().paste);
    }
    out.keys.push_back(*key);
  }
}

// Lets the wait run out and checks that nothing is left over.
void finish(KeyDecoder& decoder, Outcome& out) {
  if (const auto due = decoder.deadline()) {
    decoder.advance(*due);
  }
  check(!decoder.deadline().has_value());
  take_keys(decoder, out);
  out.kitty = decoder.replies().kitty_keyboard;
  out.primary = decoder.replies().primary_attributes;
}

// The entries of the terminals the tests and the recorded key presses
// cover, each read once; those the system lacks are left out.
const std::vector<std::pair<std::string, TermInfo>>& terminfo_entries() {
  static const auto entries = [] {
    std::vector<std::pair<std::string, TermInfo>> read;
    for (const char* term : {"xterm-256color", "xterm", "tmux-256color", "screen", "screen-256color", "linux",
                             "rxvt-unicode-256color", "rxvt-unicode", "st-256color", "mlterm", "putty",
                             "xterm-kitty", "vt100", "vt220"}) {
      TermInfo info;
      std::string why;
      if (textwin::platform::load_terminfo(term, true, info, why)) {
        read.emplace_back(term, std::move(info));
      }
    }
    return read;
  }();
  return entries;
}

// TERM as the input gives it: up to a NUL byte, 32 bytes at most.
std::string term_value(std::string_view& input) {
  const std::size_t end = std::min(input.find('\0'), std::min<std::size_t>(input.size(), 32));
  std::string term(input.substr(0, end));
  input.remove_prefix(std::min(input.size(), end + 1));
  return term;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) {
    return 0;
  }
  std::string_view input(reinterpret_cast<const char*>(data + 3), size - 3);
  const int esc_delay_ms = 1 + data[1] % 64;
  // The terminal's erase character: unset, ^H, ^? or something else.
  static constexpr char kErase[4] = {0, 0x08, 0x7F, 0x15};
  const char erase = kErase[(data[2] >> 4) & 3];
  KeyDecoderConfig config;
  if ((data[0] & 0x20) && !terminfo_entries().empty()) {
    const auto& [name, info] = terminfo_entries()[data[0] % terminfo_entries().size()];
    const std::string term = data[0] & 0x10 ? term_value(input) : name;
    config = textwin::platform::decoder_config_for(info, term, erase, esc_delay_ms);
  } else {
    config.family = static_cast<TerminalFamily>(data[0] % 6);
    if (data[0] & 0x80) {
      config.terminfo_keys.emplace_back("kbs", "\x08");
    }
    if (data[0] & 0x40) {
      config.terminfo_keys.emplace_back("kf1", "\x1b[[Z");
    }
    config.esc_delay_ms = esc_delay_ms;
    config.erase = erase;
    config.line_feed_is_enter = (data[1] & 0x80) != 0;
    // The paste brackets: xterm's, others, or none given.
    switch (data[2] >> 6) {
      case 1: config.paste_start = "\x1b[300~", config.paste_end = "\x1b[301~"; break;
      case 2: config.paste_start = "", config.paste_end = ""; break;
      default: break;
    }
  }
  // A locale that converts nothing beyond ASCII stands for any that is not
  // UTF-8: the decoder's path is the same.
  static const auto c_locale = std::make_shared<const LocaleText>("C");
  if (data[1] & 0x40) {
    config.locale = c_locale;
  }
  const auto shift = static_cast<std::uint8_t>(data[2] & 0x0F);
  std::minstd_rand rng(static_cast<std::uint32_t>(size * 131 + data[0] * 7 + data[1]));

  Outcome whole;
  {
    KeyDecoder decoder(config);
    decoder.feed(input, 0, shift);
    finish(decoder, whole);
  }

  Outcome pieces;
  {
    KeyDecoder decoder(config);
    std::int64_t now = 0;
    for (std::size_t pos = 0; pos < input.size();) {
      const std::size_t n = std::min<std::size_t>(input.size() - pos, 1 + rng() % 8);
      now += static_cast<std::int64_t>(rng() % static_cast<unsigned>(config.esc_delay_ms));
      decoder.feed(input.substr(pos, n), now, shift);
      take_keys(decoder, pieces);
      pos += n;
    }
    finish(decoder, pieces);
  }
  check(pieces == whole);

  Outcome timed;
  {
    KeyDecoder decoder(config);
    std::int64_t now = 0;
    for (std::size_t pos = 0; pos < input.size();) {
      const std::size_t n = std::min<std::size_t>(input.size() - pos, 1 + rng() % 8);
      now += static_cast<std::int64_t>(rng() % static_cast<unsigned>(3 * config.esc_delay_ms));
      if (rng() % 2 == 0) {
        decoder.advance(now);
      }
      if (const auto due = decoder.deadline()) {
        check(*due >= now - 3 * config.esc_delay_ms);
      }
      decoder.feed(input.substr(pos, n), now, static_cast<std::uint8_t>(rng() & 0x0F));
      take_keys(decoder, timed);
      pos += n;
    }
    finish(decoder, timed);
  }
  return 0;
}
