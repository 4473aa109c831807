// The string helpers, as tables of input and expected result.
#include "textwin/strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace textwin {
namespace {

struct BlankCase {
  const char* text;
  int blank;
};

TEST(Strblank, TellsBlankFromText) {
  const BlankCase cases[] = {
      {"", 1},      {" ", 1},    {" \t\n", 1},   {"\t\n\v\f\r ", 1},
      {"  x  ", 0}, {"\xFF", 0}, {"   \xA0", 0},  // 0x80-0xFF are never blank
      {"\x08", 0},                                // backspace is just below the blank controls
      {"\x0E", 0},                                // and shift-out just above them
      {"abc", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(strblank(c.text), c.blank) << '"' << c.text << '"';
  }
}

TEST(Strmid, CopiesExactlyCountBytesAsTheyStand) {
  // Terminator, line end and what lies after them are part of the copy.
  const char source[] = "abcde\n\0XYZ";  // 11 bytes with the final terminator
  struct Case {
    std::int16_t start;
    std::int16_t count;
    std::string expected;
  };
  const Case cases[] = {
      {0, 3, "abc"},
      {1, 0, ""},
      {3, 5, std::string("de\n\0X", 5)},
      {5, 6, std::string("\n\0XYZ\0", 6)},
      {0, 11, std::string(source, 11)},
  };
  for (const auto& c : cases) {
    const auto result = strmid(source, c.start, c.count);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(std::string(result.get(), static_cast<std::size_t>(c.count)), c.expected)
        << "start " << c.start << " count " << c.count;
    EXPECT_EQ(result[static_cast<std::size_t>(c.count)], '\0');
  }
}

TEST(Strmid, ExampleOfCountPastTheTextsEnd) {
  // The text ends two bytes after start: those two, the terminator and the
  // byte after it in the buffer, then the result's own terminator.
  const char source[] = {'h', 'e', 'l', 'l', 'o', '\0', '#', '\0'};
  const auto result = strmid(source, 3, 4);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(std::memcmp(result.get(), "lo\0#\0", 5), 0);
}

TEST(Strmid, NegativeCountGivesNoString) { EXPECT_EQ(strmid("abc", 0, -1), nullptr); }

// The copy is a block of the library's allocation point: a failed one gives
// null, and the block is given back when the result goes.
TEST(Strmid, TakesItsBlockFromTheAllocationPoint) {
  const std::size_t held = allocation::blocks_held();
  allocation::fail_nth(1);
  EXPECT_EQ(strmid("abc", 0, 2), nullptr);
  EXPECT_TRUE(allocation::failure_happened());
  EXPECT_EQ(allocation::blocks_held(), held);
  {
    const auto result = strmid("abc", 1, 2);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(allocation::blocks_held(), held + 1);
  }
  EXPECT_EQ(allocation::blocks_held(), held);
}

struct SizeCase {
  const char* before;
  std::int16_t n;
  const char* after;
};

TEST(Strsetsz, CutsOrPads) {
  const SizeCase cases[] = {
      {"abc", 3, "abc"}, {"abc", 5, "abc  "}, {"abcdef", 2, "ab"},   {"", 0, ""},
      {"", 4, "    "},   {"abc", 0, ""},      {"a b ", 6, "a b   "},
  };
  for (const auto& c : cases) {
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    std::strcpy(buffer, c.before);
    EXPECT_EQ(strsetsz(buffer, c.n), buffer);
    EXPECT_STREQ(buffer, c.after) << '"' << c.before << "\" to " << c.n;
  }
}

struct ShiftCase {
  const char* before;
  std::int16_t count;
  const char* left;
  const char* right;
};

TEST(Strshift, KeepsTheLengthAndFillsWithSpaces) {
  const ShiftCase cases[] = {
      {"abc ", 1, "bc  ", " abc"},
      {"abcd", 1, "bcd ", " abc"},  // the 'd' falls off the right end
      {"abcd", 2, "cd  ", "  ab"},
      {"abcd", 4, "    ", "    "},
      {"abcd", 9, "    ", "    "},
      {"abcd", 0, "abcd", "abcd"},
      {"abcd", -3, "abcd", "abcd"},
      {"", 1, "", ""},
      {"", 5, "", ""},
      {"x", 1, " ", " "},
  };
  for (const auto& c : cases) {
    char left[16];
    char right[16];
    std::strcpy(left, c.before);
    std::strcpy(right, c.before);
    EXPECT_EQ(strshl(left, c.count), left);
    EXPECT_EQ(strshr(right, c.count), right);
    EXPECT_STREQ(left, c.left) << '"' << c.before << "\" by " << c.count;
    EXPECT_STREQ(right, c.right) << '"' << c.before << "\" by " << c.count;
  }
}

struct CaseRuleCase {
  const char* buffer;  // the text before the position being written
  char ch;
  int expected;
};

TEST(Touplow, UpperAtTheStartAndAfterASeparatorElseLower) {
  const CaseRuleCase cases[] = {
      {"", 'a', 'A'},   {"", 'A', 'A'},   {"x ", 'b', 'B'},  {"x,", 'b', 'B'}, {"x-", 'b', 'B'},
      {"x.", 'b', 'B'}, {"x/", 'b', 'B'}, {"x_", 'b', 'B'},  {"x", 'B', 'b'},  {"x", 'b', 'b'},
      {"7", 'Q', 'q'},  {"O'", 'B', 'b'}, {"x\t", 'b', 'b'},  // only the six separators start a word
      {"", '5', '5'},   {"x", '5', '5'},  {"", '!', '!'},    {"x", '@', '@'},  {"", '[', '['},
      {"x", '`', '`'},  {"x", '{', '{'},
  };
  for (const auto& c : cases) {
    char buffer[8] = {};
    std::strcpy(buffer, c.buffer);
    const char* pos = buffer + std::strlen(buffer);
    EXPECT_EQ(touplow(buffer, pos, c.ch), c.expected) << '"' << c.buffer << "\" then " << c.ch;
  }
}

TEST(Touplow, LeavesNonAsciiBytesAlone) {
  const char buffer[] = "ab";
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    EXPECT_EQ(touplow(buffer, buffer, byte), byte);
    EXPECT_EQ(touplow(buffer, buffer + 1, byte), byte);
  }
  // A character handed over as a signed byte is still that byte.
  EXPECT_EQ(touplow(buffer, buffer, static_cast<signed char>('\x84')), 0x84);
  // So is a key code: scan code in the high byte, character in the low.
  EXPECT_EQ(touplow(buffer, buffer, 0x1E61), 'A');
  EXPECT_EQ(touplow(buffer, buffer + 1, 0x1E41), 'a');
}

TEST(Touplow, LooksAtTheBufferNotAtWhatIsShown) {
  // The byte before the position decides, wherever the position is.
  const char buffer[] = "ab-cd";
  EXPECT_EQ(touplow(buffer, buffer + 3, 'c'), 'C');
  EXPECT_EQ(touplow(buffer, buffer + 4, 'D'), 'd');
}

}  // namespace
}  // namespace textwin
