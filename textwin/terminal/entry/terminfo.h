// What terminfo says about a terminal, copied into plain strings so that
// nothing of the terminfo library (whose header's macros clash with ordinary
// names) is seen outside terminfo.cpp, and no terminfo state stays behind.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "textwin/terminal/input/input_caps.h"
#include "textwin/terminal/output/output_caps.h"

namespace textwin::platform {

struct TermInfo {
  OutputCaps output;
  // Key strings by capability name, for the key decoder.
  std::vector<std::pair<std::string, std::string>> keys;
  std::string smcup, rmcup;  // the alternate screen
  std::string smkx, rmkx;    // application keypad (and cursor keys, which kcuu1 etc. assume)
  std::string smam, rmam;    // automatic margins
  std::string clear;
  std::string enacs;  // makes smacs usable (designates the line-drawing set)
  std::string bel;
  // What puts the terminal's own cursor back: its shape and visibility.
  std::string cursor_reset;
  // Bracketed paste and mouse reporting.
  InputCaps input;
};

// Reads TERM's entry; false with a one-line reason when there is none or the
// terminal cannot address its cursor. utf8 says whether glyphs go out as UTF-8.
// unknown, where given, says whether it failed for want of an entry (none
// for TERM, or no database at all), not for what the entry says.
bool load_terminfo(const std::string& term, bool utf8, TermInfo& info, std::string& why,
                   bool* unknown = nullptr);

}  // namespace textwin::platform
