// Code page 437, the PC's character set, as a terminal shows it: every one of
// the 256 bytes has a glyph (0x00 and 0xFF blank, 0x01-0x1F and 0x7F the PC's
// pictures), so a cell never sends a control byte to the terminal. One table
// for both programs: SKIMCFG's screen and Dropfix's console.
#pragma once

#include <cstdint>
#include <string>

namespace dosfiles {

// The Unicode character that looks like the byte on a PC screen.
char32_t cp437_to_unicode(std::uint8_t byte);

// The byte's glyph in UTF-8.
std::string cp437_to_utf8(std::uint8_t byte);

// The nearest form on a terminal without UTF-8: a VT100 line-drawing
// character (the letter of terminfo's acsc, 'q' for a horizontal line) where
// one looks like the glyph, else 0; and a printable ASCII character that
// stands in when the terminal has no line drawing either.
struct NarrowGlyph {
  char line_drawing;
  char ascii;
};
NarrowGlyph cp437_to_narrow(std::uint8_t byte);

}  // namespace dosfiles
