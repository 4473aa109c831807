// Escape commands in wputs and wprintf: the attributes they compute, the
// cursor moves, repeats and clears, how unknown letters and a text's end
// are handled, and wprintf's buffer of 255 characters.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "textwin/output.h"
#include "textwin/testing/window_fixture.h"

namespace textwin {
namespace {

using Position = std::pair<int, int>;

class EscapeTest : public WindowTest {
 protected:
  // Interior rows 1-4 and columns 1-78: 4 rows of 78.
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(wopen(0, 0, 5, 79, 0, 0x1B, 0x1A), 1);
  }
  std::uint8_t text_attr() const { return _winfo.active->text_attr; }
  static std::string blank(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
};

TEST_F(EscapeTest, AttributeCommandsComputeFromTheAttributeInForce) {
  const struct {
    int start;
    std::string text;  // may hold NULs as argument bytes
    int attr;
  } cases[] = {
      {0xFF, "\x1b+", 0x00},
      {0x00, "\x1b-", 0xFF},
      {0x1E, "\x1bX", 0x69},
      {0x1E, "\x1bI", 0x16},
      {0x1E, "\x1bL", 0x9E},
      {0x1E,
       "\x1b"
       "F\x04",
       0x1C},
      {0x1E,
       "\x1b"
       "F\xFC",
       0x1C},  // only the colour bits of x count
      {0x1E,
       "\x1b"
       "B\x40",
       0x4E},
      {0x9E,
       "\x1b"
       "B\xC7",
       0xCE},  // blink and intensity stay
      {0x1E,
       "\x1b"
       "A\x70",
       0x70},
      {0x1E,
       std::string("\x1b"
                   "A\0",
                   3),
       0x00},
      {0x1E, "\x1b+\x1b+", 0x20},
      // In a run each command starts from what the one before it set.
      {0x1E,
       "\x1b"
       "F\x04\x1b"
       "B\x40",
       0x4C},
      {0x1E, "\x1bX\x1bI", 0x61},
      {0x1E, "\x1bL\x1bL", 0x1E},
  };
  for (const auto& c : cases) {
    wtextattr(c.start);
    const std::string text = c.text + std::string(2, '\0');
    EXPECT_EQ(wputs(text.c_str()), WERR_NONE);
    EXPECT_EQ(text_attr(), c.attr) << std::hex << c.start << " " << c.text;
  }
}

TEST_F(EscapeTest, TextAfterACommandIsWrittenInTheNewAttribute) {
  wputs(
      "a\x1b"
      "A\x4F"
      "b\x1bXc");
  EXPECT_EQ(interior_row(0).substr(0, 3), "abc");
  EXPECT_EQ(screen.attr_at(1, 1), 0x1A);
  EXPECT_EQ(screen.attr_at(1, 2), 0x4F);
  EXPECT_EQ(screen.attr_at(1, 3), 0x7C);
  EXPECT_EQ(_winfo.active->window_attr, 0x1A);
}

TEST_F(EscapeTest, AttributeCommandsAreMappedLikeWtextattr) {
  _vinfo.mono_map = 1;
  wputs(
      "\x1b"
      "A\x1E");
  EXPECT_EQ(text_attr(), 0x0F);
}

TEST_F(EscapeTest, AnUnknownLetterIsWrittenAndATrailingEscapeIsDropped) {
  wputs("\x1bZ!\x1b");
  EXPECT_EQ(interior_row(0).substr(0, 3), "Z! ");
  EXPECT_EQ(window_cursor(), Position(0, 2));
  wputs(
      "\x1b\n\x1b\x1b"
      "A\x4Fx");  // a line feed acts; 27 27 A: the first 27 is dropped
  EXPECT_EQ(window_cursor(), Position(1, 1));
  EXPECT_EQ(screen.char_at(2, 1), 'x');
  EXPECT_EQ(screen.attr_at(2, 1), 0x4F);
}

TEST_F(EscapeTest, CursorCommandsMoveWithinTheInteriorOrNotAtAll) {
  const struct {
    std::string text;
    Position at;  // where the x lands
  } cases[] = {
      {"\x1b"
       "C\x05x",
       {0, 5}},
      {"\x1b"
       "C\x4Dx",
       {0, 77}},
      {"\x1b"
       "C\x4Ex",
       {0, 3}},
      {"\x1b"
       "R\x03x",
       {3, 3}},
      {"\x1b"
       "R\x04x",
       {0, 3}},
      {"\x1b"
       "R\x02\x1b"
       "C\x09x",
       {2, 9}},
      {std::string("\x1b"
                   "C\0x",
                   4),
       {0, 0}},
  };
  for (const auto& c : cases) {
    wcclear(0x1A);
    wputs("abc");
    EXPECT_EQ(wputs((c.text + std::string(2, '\0')).c_str()), WERR_NONE);
    EXPECT_EQ(_winfo.error, WERR_NONE);
    EXPECT_EQ(screen.char_at(1 + c.at.first, 1 + c.at.second), 'x') << c.text;
    const bool wrapped = c.at.second == 77;
    EXPECT_EQ(window_cursor(), wrapped ? Position(c.at.first + 1, 0) : Position(c.at.first, c.at.second + 1));
  }
}

TEST_F(EscapeTest, RepeatWritesTheCharacterCountTimesThroughWputc) {
  wputs(
      "\x1b"
      "D*\x05"
      "!");
  EXPECT_EQ(interior_row(0).substr(0, 7), "*****! ");
  wputs(
      "\n\x1b"
      "Dx\x00"
      "y\0");  // a count of 0 writes nothing; the text goes on
  EXPECT_EQ(interior_row(1).substr(0, 2), "y ");
  wputs(
      "\x1b"
      "D\n\x02"
      "z");
  EXPECT_EQ(window_cursor(), Position(3, 1));
  EXPECT_EQ(screen.char_at(4, 1), 'z');
  wgotoxy(0, 0);
  wputs(std::string("\x1b"
                    "D\0\x02"
                    "e\0",
                    6)
            .c_str());  // argument bytes of 0 count
  EXPECT_EQ(interior_row(0).substr(0, 4), std::string("\0\0e*", 4));
}

TEST_F(EscapeTest, ClearCommandsClearFromTheCursorOrAllOfTheInterior) {
  for (int row = 0; row < 4; ++row) {
    wgotoxy(row, 0);
    wdupc('#', 78);
  }
  wtextattr(0x4F);
  wgotoxy(1, 70);
  wputs(
      "\x1b"
      "ELa");
  EXPECT_EQ(interior_row(1), std::string(70, '#') + "a" + blank(7));
  EXPECT_EQ(screen.attr_at(2, 78), 0x4F);
  wgotoxy(2, 76);
  wputs(
      "\x1b"
      "ESb");
  EXPECT_EQ(interior_row(2), std::string(76, '#') + "b ");
  EXPECT_EQ(interior_row(3), blank(78));
  wputs(
      "\x1b"
      "EQc");  // E with any other letter: nothing, the letter consumed
  EXPECT_EQ(interior_row(2), std::string(76, '#') + "bc");
  wputs(
      "\x1b"
      "EWd");
  EXPECT_EQ(interior_row(0), std::string("d") + blank(77));
  EXPECT_EQ(screen.attr_at(1, 2), 0x1A);  // in the window's attribute
  EXPECT_EQ(screen.attr_at(1, 1), 0x4F);  // d, in the text attribute
}

TEST_F(EscapeTest, WprintfFormatsAndWritesLikeWputs) {
  EXPECT_EQ(wprintf("%s %03d\x1b"
                    "A%c%c\t|",
                    "items", 7, 0x4F, 'x'),
            WERR_NONE);
  EXPECT_EQ(interior_row(0).substr(0, 11), "items 007x ");
  EXPECT_EQ(screen.attr_at(1, 10), 0x4F);
  EXPECT_EQ(screen.char_at(1, 17), '|');
  wprintf(
      "\n\x1b"
      "A%cz",
      0);  // an argument byte of 0 from a conversion
  EXPECT_EQ(screen.attr_at(2, 1), 0x00);
  wprintf("\nab%ccd", 0);  // a NUL that is no argument ends the text
  EXPECT_EQ(interior_row(2).substr(0, 4), "ab  ");
}

TEST_F(EscapeTest, WprintfOutputIsCutTo255Characters) {
  ASSERT_EQ(wopen(0, 0, 24, 79, kBoxNone, 0x1B, 0x1A), 2);
  const std::string long_text(300, 'a');
  EXPECT_EQ(wprintf("%s", long_text.c_str()), WERR_NONE);
  std::size_t written = 0;
  for (const CellWord cell : screen.cells) {
    written += (cell & 0xFF) == 'a' ? 1 : 0;
  }
  EXPECT_EQ(written, 255u);
  EXPECT_EQ(window_cursor(), Position(3, 15));
}

// A command cut off by the end of the buffer has no arguments to take: it is
// dropped and the text ends there.
TEST_F(EscapeTest, ACommandCutOffAtTheEndOfWprintfsBufferIsDropped) {
  ASSERT_EQ(wopen(0, 0, 24, 79, kBoxNone, 0x1B, 0x1A), 2);
  const std::string text(253, 'a');
  wprintf(
      "%s\x1b"
      "Dx\x05"
      "y",
      text.c_str());
  EXPECT_EQ(window_cursor(), Position(3, 13));
  EXPECT_EQ(screen.char_at(3, 13), ' ');
  wputs(
      "\x1b"
      "Dq\x01");  // the window takes text as before
  EXPECT_EQ(screen.char_at(3, 13), 'q');
}

}  // namespace
}  // namespace textwin
