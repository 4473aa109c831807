// termdemo in the pty harness, for the end-to-end tests of the terminal back
// end: starting it, and reading what keys mode shows (row 2 "last: 0xCODE
// NAME", row 3 "count: N"). Every wait has a generous timeout, never a fixed
// sleep, so a loaded machine only makes a test slower.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/pty/pty_harness.h"

namespace textwin::platform::test {

inline constexpr std::chrono::milliseconds kTimeout{20000};

inline std::unique_ptr<pty::Session> termdemo(const std::vector<std::string>& args, const std::string& term,
                                              pty::Options options = {}) {
  options.argv = {TERMDEMO};
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  options.term = term;
  std::string error;
  auto session = pty::Session::start(options, &error);
  EXPECT_NE(session, nullptr) << error;
  return session;
}

inline std::string trimmed(std::string text);

// termdemo in keys mode, once it shows "count: 0"; null (and a failure) when
// it does not get there.
inline std::unique_ptr<pty::Session> keys_mode(const std::string& term, pty::Options options = {}) {
  auto session = termdemo({"keys"}, term, std::move(options));
  if (session && !session->wait_for_text("count: 0", kTimeout)) {
    ADD_FAILURE() << "keys mode did not start:\n" << session->screen_text();
    return nullptr;
  }
  return session;
}

inline std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

inline std::string hex4(unsigned code) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", code);
  return text;
}

// Waits until keys mode has counted `count` keys; the code of the last one.
inline std::optional<std::string> key_after(pty::Session& s, int count) {
  const std::string counted = "count: " + std::to_string(count);
  if (!s.wait_until([&](const pty::Session& t) { return trimmed(t.row_text(3)) == counted; }, kTimeout)) {
    return std::nullopt;
  }
  const std::string last = s.row_text(2);
  return last.starts_with("last: ") ? last.substr(6, 6) : last;
}

}  // namespace textwin::platform::test
