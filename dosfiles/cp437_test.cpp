/*
 * Checks the code page 437 conversions by fixed samples and by sweeps over the byte range. A
 * strict local decoder turns each UTF-8 form back into a code point, which ties the UTF-8 function
 * to the Unicode one, so the sample tables need only pin the latter. The narrow forms are checked
 * apart, for the characters allowed and for chosen pairs.
 */
#include "dosfiles/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dosfiles {
namespace {

// Decodes one UTF-8 character; 0xFFFFFFFF when the bytes are not exactly one.
char32_t decode_utf8(const std::string& s) {
  const auto b = [&s](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (s.size() == 1 && b(0) < 0x80) {
    return b(0);
  }
  if (s.size() == 2 && (b(0) & 0xE0) == 0xC0 && (b(1) & 0xC0) == 0x80) {
    return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  }
  // The size test comes first, so missing or extra bytes fall through to the failure value. E2 94
  // 80 gives 0x2000 | 0x500 | 0 = 0x2500, the horizontal line.
  if (s.size() == 3 && (b(0) & 0xF0) == 0xE0 && (b(1) & 0xC0) == 0x80 && (b(2) & 0xC0) == 0x80) {
    return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  }
  return 0xFFFFFFFF;
}

TEST(Cp437, KnownGlyphs) {
  // The byte is an int so that a failure prints it as a hex number, not as a character.
  const std::pair<int, char32_t> cases[] = {
      {0x00, 0x0020}, {0x01, 0x263A}, {0x07, 0x2022}, {0x08, 0x25D8}, {0x0A, 0x25D9}, {0x0D, 0x266A},
      {0x1B, 0x2190}, {0x1F, 0x25BC}, {0x20, 0x0020}, {0x41, 0x0041}, {0x7E, 0x007E}, {0x7F, 0x2302},
      {0x80, 0x00C7}, {0x9B, 0x00A2}, {0x9E, 0x20A7}, {0xA8, 0x00BF}, {0xA9, 0x2310}, {0xB0, 0x2591},
      {0xB1, 0x2592}, {0xB2, 0x2593}, {0xDB, 0x2588}, {0xDF, 0x2580}, {0xE0, 0x03B1}, {0xE1, 0x00DF},
      {0xE6, 0x00B5}, {0xF9, 0x2219}, {0xFA, 0x00B7}, {0xFE, 0x25A0}, {0xFF, 0x00A0},
  };
  for (const auto& [byte, unicode] : cases) {
    EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(byte)), unicode) << std::hex << byte;
  }
}

TEST(Cp437, BoxDrawingIsExact) {
  // In byte order, one character for each of the 40 bytes 0xB3 to 0xDA.
  const std::u32string expected = U"│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌";
  std::u32string got;
  for (int b = 0xB3; b <= 0xDA; ++b) {
    got.push_back(cp437_to_unicode(static_cast<std::uint8_t>(b)));
  }
  EXPECT_EQ(got, expected);
}

TEST(Cp437, EveryByteIsOnePrintableCharacterInUtf8) {
  std::set<char32_t> seen;
  // An int counter, since a std::uint8_t would wrap to 0 and never reach 256.
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    const char32_t c = decode_utf8(cp437_to_utf8(byte));
    EXPECT_EQ(c, cp437_to_unicode(byte)) << b;
    // The failure value 0xFFFFFFFF would pass here; the comparison above catches it.
    EXPECT_FALSE(c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) << "control character for byte " << b;
    seen.insert(c);
  }
  // Only 0x00 shares its glyph (blank) with the space.
  EXPECT_EQ(seen.size(), 255u);
}

TEST(Cp437, NarrowFormsArePrintableAsciiOrLineDrawing) {
  const std::string vt100_letters = "`afghjklmnopqrstuvwxyz{|}~,+-.0";
  for (int b = 0; b < 256; ++b) {
    const NarrowGlyph g = cp437_to_narrow(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(g.ascii >= 0x20 && g.ascii < 0x7F) << b;
    if (g.line_drawing != 0) {
      EXPECT_NE(vt100_letters.find(g.line_drawing), std::string::npos) << b;
    }
  }
  for (int b = 0xB3; b <= 0xDA; ++b) {
    EXPECT_NE(cp437_to_narrow(static_cast<std::uint8_t>(b)).line_drawing, 0) << "box drawing " << b;
  }
  // Double lines share the single line's letter: 0xCD and 0xC4 both give 'q'.
  const struct {
    int byte;
    char line_drawing;
    char ascii;
  } cases[] = {{0xC4, 'q', '-'}, {0xCD, 'q', '-'}, {0xB3, 'x', '|'}, {0xC9, 'l', '+'},  {0xBC, 'j', '+'},
               {0xC5, 'n', '+'}, {0xB0, 'h', '#'}, {0xDB, '0', '#'}, {0xF8, 'f', '\''}, {0x82, 0, 'e'},
               {0x41, 0, 'A'},   {0x00, 0, ' '},   {0xFF, 0, ' '},   {0x1A, '+', '>'}};
  for (const auto& c : cases) {
    const NarrowGlyph g = cp437_to_narrow(static_cast<std::uint8_t>(c.byte));
    EXPECT_EQ(g.line_drawing, c.line_drawing) << std::hex << c.byte;
    EXPECT_EQ(g.ascii, c.ascii) << std::hex << c.byte;
  }
}

}  // namespace
}  // namespace dosfiles
