// Test helpers for the key decoder's tables: a row is the bytes a terminal
// sends and the keys that must come out, checked three ways: fed whole, fed
// split at every byte (the second part within the Esc wait), and fed one
// byte at a time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "textwin/terminal/input/key_decoder.h"

namespace textwin::platform {

inline void PrintTo(const Keystroke& key, std::ostream* os) {
  char code[8];
  std::snprintf(code, sizeof code, "%04X", key.code);
  *os << code;
  if (key.paste != 0) {
    *os << " (paste " << key.paste << ")";
  }
}

}  // namespace textwin::platform

namespace textwin::platform::test {

using Codes = std::vector<std::uint16_t>;
using Keys = std::vector<Keystroke>;
using Terminfo = std::vector<std::pair<std::string, std::string>>;

// Keys typed: each code with no paste.
struct Case {
  std::string bytes;
  Codes codes;
  std::uint8_t console_shift = 0;
};

inline Keys typed(const Codes& codes) {
  Keys keys;
  for (const std::uint16_t code : codes) {
    keys.push_back({code, 0});
  }
  return keys;
}

inline Keys drain_keys(KeyDecoder& decoder) {
  Keys out;
  while (const auto key = decoder.next()) {
    out.push_back(*key);
  }
  return out;
}

inline Codes drain(KeyDecoder& decoder) {
  Codes out;
  while (const auto key = decoder.next()) {
    out.push_back(key->code);
  }
  return out;
}

inline KeyDecoderConfig config_for(TerminalFamily family, Terminfo terminfo = {}, char erase = 0) {
  KeyDecoderConfig config;
  config.family = family;
  config.terminfo_keys = std::move(terminfo);
  config.erase = erase;
  return config;
}

// replies: what the terminal answered to the queries before the keys came
// (they may name the terminal, as PuTTY's DA2 answer does).
inline void check_keys(const KeyDecoderConfig& config, const std::string& bytes, const Keys& keys,
                       std::uint8_t console_shift = 0, const std::string& replies = {}) {
  SCOPED_TRACE(::testing::PrintToString(bytes));
  const auto started = [&] {
    KeyDecoder decoder(config);
    decoder.feed(replies, 0);
    EXPECT_EQ(drain_keys(decoder), Keys{}) << "the replies are no keys";
    return decoder;
  };
  {
    KeyDecoder decoder = started();
    decoder.feed(bytes, 0, console_shift);
    decoder.advance(1000);
    EXPECT_EQ(drain_keys(decoder), keys) << "whole";
  }
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    KeyDecoder decoder = started();
    decoder.feed(bytes.substr(0, cut), 0, console_shift);
    decoder.feed(bytes.substr(cut), 20, console_shift);
    decoder.advance(1000);
    EXPECT_EQ(drain_keys(decoder), keys) << "split at " << cut;
  }
  KeyDecoder decoder = started();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    decoder.feed(bytes.substr(i, 1), static_cast<std::int64_t>(i) * 10, console_shift);
  }
  decoder.advance(1000'000);
  EXPECT_EQ(drain_keys(decoder), keys) << "one byte at a time";
}

inline void check_table(const KeyDecoderConfig& config, const std::vector<Case>& cases,
                        const std::string& replies = {}) {
  for (const Case& c : cases) {
    check_keys(config, c.bytes, typed(c.codes), c.console_shift, replies);
  }
}

inline void check_table(TerminalFamily family, const std::vector<Case>& cases,
                        const Terminfo& terminfo = {}) {
  check_table(config_for(family, terminfo), cases);
}

}  // namespace textwin::platform::test
