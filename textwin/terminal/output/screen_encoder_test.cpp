// The encoder's bytes are fed to a real terminal emulator (the pty harness's
// libvterm), whose screen must then show exactly the cells and the cursor.
#include "textwin/terminal/output/screen_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>

#include "tests/pty/emulator.h"
#include "tests/support/screen_readback.h"
#include "tests/support/test_names.h"
#include "textwin/terminal/entry/terminfo.h"

namespace textwin::platform {
namespace {

using test_support::Cells;

// Every cell and the cursor as the emulator shows them against the cells given.
void expect_shows(const pty::Emulator& emulator, const Cells& cells, const Cursor& cursor, int colours,
                  bool shapes = true) {
  const std::string difference = test_support::screen_difference(emulator, cells, cursor, colours, shapes);
  EXPECT_EQ(difference, "");
}

Cells random_cells(std::mt19937& random) {
  Cells cells;
  for (auto& c : cells) {
    c = static_cast<CellWord>(random() & 0xFFFF);
  }
  return cells;
}

Cursor random_cursor(std::mt19937& random) {
  static constexpr std::uint8_t kShapes[][2] = {{6, 7}, {1, 7}, {0x30, 0}};
  const auto& shape = kShapes[random() % 3];
  return Cursor{static_cast<std::uint8_t>(random() % kScreenRows),
                static_cast<std::uint8_t>(random() % kScreenCols), shape[0], shape[1]};
}

class EncoderOnEmulator : public ::testing::TestWithParam<int> {};

TEST_P(EncoderOnEmulator, FramesOfRandomChangesShowExactly) {
  const int colours = GetParam();
  std::mt19937 random(static_cast<std::uint32_t>(colours));
  pty::Emulator emulator(kScreenRows, kScreenCols, false);
  ScreenEncoder encoder(ecma48_caps(colours, true));
  Cells cells = random_cells(random);
  for (int frame = 0; frame < 150; ++frame) {
    if (frame > 0) {
      // A few scattered changes, sometimes a run, sometimes none at all.
      const int changes = static_cast<int>(random() % 40);
      for (int i = 0; i < changes; ++i) {
        const auto at = random() % kCellCount;
        const auto run = random() % 6 == 0 ? random() % 120 : 1;
        const auto word = static_cast<CellWord>(random() & 0xFFFF);
        for (std::size_t j = at; j < at + run && j < kCellCount; ++j) {
          cells[j] = word;
        }
      }
    }
    if (frame == 60) {
      encoder.invalidate();
      emulator.feed("\x1b[m\x1b[H\x1b[2J");
    }
    const Cursor cursor = random_cursor(random);
    std::string out;
    encoder.encode(cells, cursor, out);
    emulator.feed(out);
    expect_shows(emulator, cells, cursor, colours);
    if (HasFailure()) {
      FAIL() << "frame " << frame;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, EncoderOnEmulator, ::testing::Values(8, 16, 256),
                         [](const auto& param_info) {
                           return std::to_string(param_info.param) + "_colours";
                         });

// Frames of random changes at places on larger and smaller terminals, with
// marks in the corners, one place after the other as resizes give them
// (each on a cleared terminal): the emulator shows each exactly.
TEST(EncoderFrames, FramesAtAnyPlaceShowExactly) {
  struct Place {
    int terminal_rows, terminal_cols, row, col, rows, cols;
  };
  const Place places[] = {{43, 132, 9, 26, 25, 80}, {12, 40, 0, 0, 12, 40}, {30, 70, 2, 0, 25, 70},
                          {5, 20, 0, 0, 5, 20},     {25, 80, 0, 0, 25, 80}, {60, 200, 17, 60, 25, 80}};
  std::mt19937 random(11);
  for (const int colours : {8, 16}) {
    ScreenEncoder encoder(ecma48_caps(colours, true));
    for (const Place& place : places) {
      SCOPED_TRACE(std::to_string(colours) + " colours, " + std::to_string(place.terminal_cols) + " x " +
                   std::to_string(place.terminal_rows));
      pty::Emulator emulator(place.terminal_rows, place.terminal_cols, false);
      encoder.invalidate();
      Frame frame;
      frame.terminal_rows = place.terminal_rows;
      frame.terminal_cols = place.terminal_cols;
      frame.row = place.row;
      frame.col = place.col;
      frame.rows = place.rows;
      frame.cols = place.cols;
      for (auto& cell : frame.cells) {
        cell = random() & 0xFFFF;
      }
      for (int step = 0; step < 30; ++step) {
        for (int i = step == 0 ? 0 : static_cast<int>(random() % 20); i > 0; --i) {
          const int r = static_cast<int>(random() % static_cast<unsigned>(frame.rows));
          const int c = static_cast<int>(random() % static_cast<unsigned>(frame.cols));
          frame.cells[static_cast<std::size_t>(r * kScreenCols + c)] = random() & 0xFFFF;
        }
        const int last_row = frame.rows - 1;
        const int last_col = frame.cols - 1;
        for (const auto& [r, c, glyph] :
             {std::tuple{0, 0, 0x11}, std::tuple{0, last_col, 0x1E}, std::tuple{last_row, 0, 0x1F},
              std::tuple{last_row, last_col, 0x10}}) {
          if (random() % 2 == 0) {
            frame.cells[static_cast<std::size_t>(r * kScreenCols + c)] =
                kMark | static_cast<FrameCell>(glyph);
          }
        }
        frame.cursor = static_cast<CursorShape>(random() % 3);
        frame.cursor_row = static_cast<int>(random() % static_cast<unsigned>(frame.rows));
        frame.cursor_col = static_cast<int>(random() % static_cast<unsigned>(frame.cols));
        std::string out;
        encoder.encode(frame, out);
        emulator.feed(out);
        EXPECT_EQ(test_support::frame_difference(emulator, frame, colours), "");
        if (HasFailure()) {
          FAIL() << "step " << step;
        }
      }
    }
  }
}

// The same with the strings of real terminfo entries.
class EncoderWithTerminfo : public ::testing::TestWithParam<const char*> {};

TEST_P(EncoderWithTerminfo, FramesShowExactly) {
  TermInfo info;
  std::string why;
  ASSERT_TRUE(load_terminfo(GetParam(), true, info, why)) << why;
  const int colours = info.output.colours >= 16 ? 16 : info.output.colours;
  const bool shapes = !info.output.shape_block.empty();
  std::mt19937 random(3);
  pty::Emulator emulator(kScreenRows, kScreenCols, false);
  ScreenEncoder encoder(info.output);
  Cells cells = random_cells(random);
  for (int frame = 0; frame < 60; ++frame) {
    for (int i = frame == 0 ? 0 : static_cast<int>(random() % 30); i > 0; --i) {
      cells[random() % kCellCount] = static_cast<CellWord>(random() & 0xFFFF);
    }
    const Cursor cursor = random_cursor(random);
    std::string out;
    encoder.encode(cells, cursor, out);
    emulator.feed(out);
    expect_shows(emulator, cells, cursor, colours, shapes);
    if (HasFailure()) {
      FAIL() << GetParam() << " frame " << frame;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, EncoderWithTerminfo,
                         ::testing::Values("xterm-256color", "xterm", "tmux-256color", "screen", "linux",
                                           "rxvt-unicode"),
                         [](const auto& param_info) {
                           return test_support::term_test_name(param_info.param);
                         });

TEST(ScreenEncoder, NothingChangedSendsNothing) {
  std::mt19937 random(7);
  ScreenEncoder encoder(ecma48_caps(16, true));
  const Cells cells = random_cells(random);
  const Cursor cursor{3, 4, 6, 7};
  std::string out;
  encoder.encode(cells, cursor, out);
  out.clear();
  encoder.encode(cells, cursor, out);
  EXPECT_EQ(out, "");
}

TEST(ScreenEncoder, OneChangedCellIsShortAndRight) {
  Cells cells;
  cells.fill(0x0720);
  pty::Emulator emulator(kScreenRows, kScreenCols, false);
  ScreenEncoder encoder(ecma48_caps(16, true));
  std::string out;
  const Cursor cursor{10, 10, 6, 7};
  encoder.encode(cells, cursor, out);
  emulator.feed(out);
  struct Case {
    int row, col;
    CellWord word;
  };
  // Glyph changes anywhere, and style changes from the style last drawn
  // (a worst case, a far cell in a style that needs a reset, takes more).
  const Case cases[] = {
      {10, 10, 0x0741}, {10, 12, 0x0742}, {11, 0, 0x0743}, {24, 79, 0x07DB}, {10, 9, 0x0744},
      {0, 0, 0x1EC9},   {0, 1, 0x1ECD},   {24, 0, 0x1F01}, {12, 40, 0x1FDB},
  };
  for (const auto& c : cases) {
    cells[static_cast<std::size_t>(c.row * kScreenCols + c.col)] = c.word;
    out.clear();
    encoder.encode(cells, cursor, out);
    emulator.feed(out);
    EXPECT_LE(out.size(), 24u) << c.row << "," << c.col;
    expect_shows(emulator, cells, cursor, 16);
  }
}

TEST(ScreenEncoder, WithoutUtf8OnlyAsciiAndLineDrawingGoOut) {
  OutputCaps caps = ecma48_caps(8, false);
  Cells cells;
  for (int i = 0; i < kCellCount; ++i) {
    cells[static_cast<std::size_t>(i)] = static_cast<CellWord>(0x0700 | (i & 0xFF));
  }
  for (const bool line_drawing : {true, false}) {
    if (!line_drawing) {
      caps.smacs.clear();
    }
    ScreenEncoder encoder(caps);
    std::string out;
    encoder.encode(cells, Cursor{}, out);
    for (const char c : out) {
      const auto b = static_cast<unsigned char>(c);
      EXPECT_TRUE(b < 0x80) << int{b};
      EXPECT_TRUE(b >= 0x20 || b == 0x1B || b == '\r' || b == '\n' || b == '\b') << int{b};
    }
    // Read back: only ASCII went out, which a UTF-8 terminal reads as any other.
    pty::Emulator emulator(kScreenRows, kScreenCols, false);
    emulator.feed(out);
    const auto glyph = [&emulator](int byte) {
      const pty::Cell cell = emulator.cell(byte / kScreenCols, byte % kScreenCols);
      return cell.chars.empty() ? U' ' : cell.chars[0];
    };
    EXPECT_EQ(glyph(0xC4), line_drawing ? U'─' : U'-');
    EXPECT_EQ(glyph(0xC9), line_drawing ? U'┌' : U'+');
    EXPECT_EQ(glyph(0xB3), line_drawing ? U'│' : U'|');
    EXPECT_EQ(glyph(0x82), U'e');
    EXPECT_EQ(glyph(0x41), U'A');
    EXPECT_EQ(glyph(0x71), U'q');
    EXPECT_EQ(glyph(0x1A), U'>');  // no arrows in the VT100 set
  }
}

// Bold or blink going off with the colours kept: the off parameter alone,
// not a reset that must set both colours again.
TEST(ScreenEncoder, AttributeGoingOffSendsOnlyItsOffParameter) {
  struct Case {
    int colours;
    CellWord from, to;
    const char* sgr;
  };
  const Case cases[] = {
      {16, 0x9F41, 0x1F41, "\x1b[25m"},       // blink off
      {8, 0x0F41, 0x0741, "\x1b[22m"},        // intensity as bold, off
      {8, 0x8F41, 0x0741, "\x1b[22;25m"},     // both
      {16, 0x9F41, 0x2E41, "\x1b[0;93;42m"},  // colours change too: the reset is shorter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.colours) + " colours, " + std::to_string(c.from) + " to " +
                 std::to_string(c.to));
    Cells cells;
    cells.fill(c.from);  // the terminal is left in the style of the last cell drawn
    pty::Emulator emulator(kScreenRows, kScreenCols, false);
    ScreenEncoder encoder(ecma48_caps(c.colours, true));
    const Cursor cursor{0, 5, 0x30, 0};  // hidden: no move back after the cell
    std::string out;
    encoder.encode(cells, cursor, out);
    emulator.feed(out);
    cells[5] = c.to;
    out.clear();
    encoder.encode(cells, cursor, out);
    emulator.feed(out);
    expect_shows(emulator, cells, cursor, c.colours);
    EXPECT_EQ(out, std::string("\x1b[1;6H") + c.sgr + "A");
  }
}

// The cursor is never saved and restored on the way back (DECSC, DECRC, or
// their CSI s and u forms): some terminals keep one saved cursor for that and
// for the alternate screen, so leaving it would put the shell's cursor where
// the last save was.
TEST(ScreenEncoder, NeverSavesTheCursor) {
  for (const char* term : {"xterm-256color", "xterm", "tmux-256color", "screen", "linux", "rxvt-unicode"}) {
    SCOPED_TRACE(term);
    TermInfo info;
    std::string why;
    ASSERT_TRUE(load_terminfo(term, true, info, why)) << why;
    std::mt19937 random(5);
    ScreenEncoder encoder(info.output);
    Cells cells = random_cells(random);
    std::string out;
    for (int frame = 0; frame < 200; ++frame) {
      cells[random() % kCellCount] = static_cast<CellWord>(random() & 0xFFFF);
      encoder.encode(cells, Cursor{12, 40, 6, 7}, out);
    }
    EXPECT_EQ(out.find("\x1b"
                       "7"),
              std::string::npos);
    EXPECT_EQ(out.find("\x1b[s"), std::string::npos);
  }
}

}  // namespace
}  // namespace textwin::platform
