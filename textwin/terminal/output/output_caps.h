// The terminal's output strings that drawing needs, so that the encoder is a
// pure function of frames and these strings. Filled from terminfo by the
// terminal back end; an empty string means the terminal lacks the
// capability.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace textwin::platform {

// A terminal string with numbers to fill in (terminfo's parameterized
// strings: cup's row and column, a count for rep or ech). Each set of
// numbers is filled in the first time it is asked for and kept: drawing asks
// for the same places and counts frame after frame, and a start asks for
// few. Empty (false) where the terminal lacks the string; it then gives "".
class ParameterizedString {
 public:
  using Fill = std::function<std::string(int, int)>;
  ParameterizedString() = default;
  explicit ParameterizedString(Fill fill) : fill_(std::move(fill)) {}
  explicit operator bool() const { return static_cast<bool>(fill_); }
  // The string for these numbers (the second 0 where it takes one).
  const std::string& operator()(int first, int second = 0) const;

 private:
  Fill fill_;
  mutable std::unordered_map<std::uint64_t, std::string> filled_;
};

struct OutputCaps {
  bool utf8 = true;  // the locale is UTF-8: glyphs go out as UTF-8

  // Moves for any place on a terminal of any size: cup (row, col), hpa
  // (col), cuf (a count of at least 1), each "" where the terminal lacks it
  // (an empty one lacks it too); the others as terminfo names them.
  ParameterizedString cup;
  ParameterizedString hpa;
  ParameterizedString cuf;
  std::string home, cr, cud1, cub1;

  // Repeats and erases, each "" (or empty) where the terminal
  // lacks it: rep (a count of at least 1) right after a glyph shows that
  // glyph as many more times, the cursor moving on (terminfo's rep without
  // its glyph); ech (a count) erases that many cells from the cursor on, el
  // to the end of the line, ed to the end of the screen, the cursor staying.
  // bce: erased cells take the current background colour (else the
  // terminal's own).
  ParameterizedString rep;
  ParameterizedString ech;
  std::string el, ed;
  bool bce = false;

  // Attributes: colours as terminfo's colors (0 under NO_COLOR), setaf for
  // 0-15 (8-15 empty with fewer than 16 colours), setab for 0-7.
  int colours = 8;
  std::array<std::string, 16> setaf;
  std::array<std::string, 8> setab;
  std::string sgr0, bold, blink, rev, smul;

  // Line drawing on a terminal without UTF-8: acs_map maps a VT100
  // line-drawing letter to the terminal's byte (terminfo's acsc), 0 where
  // the terminal has none.
  std::string smacs, rmacs;
  std::array<char, 128> acs_map{};

  // Cursor: visibility, and DECSCUSR-like shapes (terminfo's Ss with 3,
  // blinking underline, and 1, blinking block) where the terminal has them.
  std::string civis, cnorm, cvvis;
  std::string shape_underline, shape_block;
};

// The strings of an ECMA-48 terminal (xterm and its kin) with colours 8 or
// 16, DECSCUSR shapes, repeats, erases and background colour erase: for
// tests and benchmarks.
OutputCaps ecma48_caps(int colours, bool utf8);

}  // namespace textwin::platform
