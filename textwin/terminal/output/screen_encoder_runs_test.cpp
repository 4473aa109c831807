// Repeats and erases: each where it is the cheapest way and leaves the same
// cells as writing them, read back through a real terminal emulator (the
// pty harness's libvterm), and never where it would leave other cells.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>

#include "tests/pty/emulator.h"
#include "tests/support/screen_readback.h"
#include "tests/support/test_names.h"
#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/output/screen_encoder.h"

namespace textwin::platform {
namespace {

using test_support::Cells;

constexpr Cursor kHidden{0, 0, 0x30, 0};

CellWord cell(int attr, int ch) { return static_cast<CellWord>(attr << 8 | ch); }

void put(Cells& cells, int row, int from, int to, CellWord word) {
  for (int col = from; col < to; ++col) {
    cells[static_cast<std::size_t>(row * kScreenCols + col)] = word;
  }
}

// A frame of `before`, then one of `after` on a terminal of the screen's
// size: the bytes of the second, which the emulator must show exactly.
std::string bytes_between(const OutputCaps& caps, const Cells& before, const Cells& after,
                          const Cursor& cursor = kHidden) {
  ScreenEncoder encoder(caps);
  pty::Emulator emulator(kScreenRows, kScreenCols, false);
  std::string out;
  encoder.encode(before, cursor, out);
  emulator.feed(out);
  out.clear();
  encoder.encode(after, cursor, out);
  emulator.feed(out);
  EXPECT_EQ(test_support::screen_difference(emulator, after, cursor, caps.colours), "");
  return out;
}

Cells filled(CellWord word) {
  Cells cells;
  cells.fill(word);
  return cells;
}

// Light grey on blue: no attribute in 16 colours, so an erase with bce
// leaves exactly its blanks.
const CellWord kLetter = cell(0x17, 'A');
const CellWord kBlank = cell(0x17, ' ');

TEST(EncoderRuns, ARowThatEndsBlankCostsAnEraseToItsEnd) {
  const Cells before = filled(kLetter);
  Cells after = before;
  put(after, 5, 0, 1, cell(0x17, 'H'));
  put(after, 5, 1, 2, cell(0x17, 'i'));
  put(after, 5, 2, kScreenCols, kBlank);
  EXPECT_EQ(bytes_between(ecma48_caps(16, true), before, after), "\x1b[6;1HHi\x1b[K");
  // A row that changes only at its end: a move and the erase.
  after = before;
  put(after, 7, 70, kScreenCols, kBlank);
  EXPECT_EQ(bytes_between(ecma48_caps(16, true), before, after), "\x1b[8;71H\x1b[K");
}

TEST(EncoderRuns, ARunOfOneGlyphIsTheGlyphAndARepeat) {
  const Cells before = filled(kLetter);
  Cells after = before;
  put(after, 2, 10, 50, cell(0x53, 0xB0));  // the setup screen's pattern
  EXPECT_EQ(bytes_between(ecma48_caps(16, true), before, after), "\x1b[3;11H\x1b[36;45m\xE2\x96\x91\x1b[39b");
  // Three cells are cheaper written than repeated; blanks in the middle of
  // a row are erased where that is the cheapest, the row below reached by
  // a line feed and a column.
  after = before;
  put(after, 2, 10, 13, cell(0x17, 'B'));
  put(after, 3, 10, 40, kBlank);
  EXPECT_EQ(bytes_between(ecma48_caps(16, true), before, after), "\x1b[3;11HBBB\n\x1b[11G\x1b[30X");
}

TEST(EncoderRuns, TheBackgroundChangesBeforeTheErase) {
  const Cells before = filled(kLetter);
  Cells after = before;
  put(after, 4, 40, kScreenCols, cell(0x47, ' '));  // on red
  EXPECT_EQ(bytes_between(ecma48_caps(16, true), before, after), "\x1b[5;41H\x1b[41m\x1b[K");
  // Blinking, bold (intensity with 8 colours) or reversed blanks are
  // written: an erase would leave them without the attribute.
  for (const auto& [colours, attr] : {std::pair{16, 0xC7}, std::pair{8, 0x1F}, std::pair{0, 0x70}}) {
    SCOPED_TRACE(std::to_string(colours) + " colours, attribute " + std::to_string(attr));
    after = before;
    put(after, 4, 40, kScreenCols, cell(attr, ' '));
    const std::string out = bytes_between(ecma48_caps(colours, true), before, after);
    EXPECT_EQ(out.find("\x1b[K"), std::string::npos);
    EXPECT_EQ(out.find('X'), std::string::npos);
  }
}

TEST(EncoderRuns, WithoutBceOnlyBlanksInTheTerminalsOwnColoursAreErased) {
  OutputCaps caps = ecma48_caps(16, true);
  caps.bce = false;
  const Cells before = filled(kLetter);
  Cells after = before;
  put(after, 5, 10, kScreenCols, kBlank);
  EXPECT_EQ(bytes_between(caps, before, after), "\x1b[6;11H \x1b[69b");
  // Without colours a blank in no attribute is one of the terminal's own.
  caps.colours = 0;
  const Cells plain = filled(cell(0x07, 'A'));
  after = plain;
  put(after, 5, 10, kScreenCols, cell(0x07, ' '));
  EXPECT_EQ(bytes_between(caps, plain, after), "\x1b[6;11H\x1b[K");
  after = plain;
  put(after, 5, 10, kScreenCols, cell(0x70, ' '));  // reversed
  EXPECT_EQ(bytes_between(caps, plain, after).find("\x1b[K"), std::string::npos);
}

TEST(EncoderRuns, BlankRowsToTheBottomAreOneEraseOfTheScreen) {
  const Cells before = filled(kLetter);
  Cells after = before;
  for (int row = 10; row < kScreenRows; ++row) {
    put(after, row, 0, kScreenCols, kBlank);
  }
  EXPECT_EQ(bytes_between(ecma48_caps(16, true), before, after), "\x1b[11;1H\x1b[J");
}

// On a larger terminal the frame has margins in the terminal's own colours:
// an erase that reaches into them only where it leaves them so.
TEST(EncoderRuns, ErasesLeaveTheMarginsBesideAFrameAlone) {
  for (const int colours : {16, 0}) {
    SCOPED_TRACE(std::to_string(colours) + " colours");
    const OutputCaps caps = ecma48_caps(colours, true);
    ScreenEncoder encoder(caps);
    pty::Emulator emulator(31, 100, false);
    Frame frame;
    frame.terminal_rows = 31;
    frame.terminal_cols = 100;
    frame.row = 3;
    frame.col = 10;
    for (auto& c : frame.cells) {
      c = cell(0x07, 'A');
    }
    std::string out;
    encoder.encode(frame, out);
    for (int row = 5; row < kScreenRows; ++row) {
      for (int col = 30; col < kScreenCols; ++col) {
        frame.cells[static_cast<std::size_t>(row * kScreenCols + col)] = 0x0720;
      }
    }
    encoder.encode(frame, out);
    emulator.feed(out);
    EXPECT_EQ(test_support::frame_difference(emulator, frame, colours), "");
    EXPECT_EQ(out.find("\x1b[K") != std::string::npos, colours == 0);
    for (int row = 0; row < 31; ++row) {
      for (const int col : {0, 9, 90, 99}) {
        const pty::Cell margin = emulator.cell(row, col);
        EXPECT_TRUE(margin.chars.empty() && margin.bg == pty::Colour{}) << row << "," << col;
      }
    }
  }
}

// The frame that shows a form ends in the attribute of the field under the
// cursor, so that the first character typed there is its byte alone.
TEST(EncoderRuns, TheFirstCharacterTypedCostsItsByte) {
  ScreenEncoder encoder(ecma48_caps(16, true));
  Cells cells = filled(cell(0x53, 0xB0));
  put(cells, 10, 29, 64, cell(0x4F, ' '));
  std::string out;
  encoder.encode(cells, Cursor{10, 29, 6, 7}, out);
  put(cells, 10, 29, 30, cell(0x4F, 'x'));
  out.clear();
  encoder.encode(cells, Cursor{10, 30, 6, 7}, out);
  EXPECT_EQ(out, "x");
}

// After the terminal's clear, its own blanks are there already.
TEST(EncoderRuns, AfterAClearOnlyWhatDiffersFromTheTerminalsBlanksIsSent) {
  ScreenEncoder encoder(ecma48_caps(0, true));
  Cells cells = filled(cell(0x07, ' '));
  put(cells, 0, 0, 1, cell(0x07, 'H'));
  put(cells, 0, 1, 2, cell(0x07, 'i'));
  encoder.cleared();
  std::string out;
  encoder.encode(cells, kHidden, out);
  EXPECT_EQ(out, "\x1b[HHi\x1b[?25l");
  pty::Emulator emulator(kScreenRows, kScreenCols, false);
  emulator.feed("\x1b[m\x1b[H\x1b[2J" + out);
  EXPECT_EQ(test_support::screen_difference(emulator, cells, kHidden, 0), "");
}

// Without colours a mark (reverse video in the terminal's own colours) and
// a reversed cell look alike: from one to the other nothing is reset.
TEST(EncoderRuns, WithoutColoursAMarkAndAReversedCellShareTheirStyle) {
  ScreenEncoder encoder(ecma48_caps(0, true));
  Frame frame;
  frame.rows = 2;
  for (auto& c : frame.cells) {
    c = cell(0x07, 'A');
  }
  frame.cells[kScreenCols - 1] = kMark | 0x10;
  frame.cells[kScreenCols] = cell(0x60, 'a');  // a light background: reversed
  std::string out;
  encoder.encode(frame, out);
  pty::Emulator emulator(kScreenRows, kScreenCols, false);
  emulator.feed(out);
  EXPECT_EQ(test_support::frame_difference(emulator, frame, 0), "");
}

// Screens made of runs, blanks and tails, on every terminal the tests
// cover: what each shows after every frame is exactly the frame.
class RunsWithTerminfo : public ::testing::TestWithParam<const char*> {};

TEST_P(RunsWithTerminfo, FramesOfRunsAndBlanksShowExactly) {
  TermInfo info;
  std::string why;
  ASSERT_TRUE(load_terminfo(GetParam(), true, info, why)) << why;
  const int colours = info.output.colours >= 16 ? 16 : info.output.colours;
  const bool shapes = !info.output.shape_block.empty();
  static constexpr int kAttrs[] = {0x07, 0x17, 0x1E, 0x1A, 0x4F, 0x53, 0x70, 0x87, 0x08, 0x3F};
  static constexpr int kGlyphs[] = {' ', ' ', ' ', 0xB0, 'A', 0xC4, 0x00};
  std::mt19937 random(17);
  const auto any = [&random](const auto& table) { return table[random() % std::size(table)]; };
  pty::Emulator emulator(kScreenRows, kScreenCols, false);
  ScreenEncoder encoder(info.output);
  Cells cells = filled(cell(0x07, ' '));
  for (int frame = 0; frame < 80; ++frame) {
    if (frame % 20 == 10) {
      encoder.cleared();
      emulator.feed("\x1b[m\x1b[H\x1b[2J");
    }
    for (int changes = 1 + static_cast<int>(random() % 6); changes > 0; --changes) {
      const int row = static_cast<int>(random() % kScreenRows);
      int col = static_cast<int>(random() % kScreenCols);
      const int end =
          random() % 3 == 0 ? kScreenCols : std::min(kScreenCols, col + 1 + static_cast<int>(random() % 50));
      while (col < end) {
        const int length = 1 + static_cast<int>(random() % 30);
        put(cells, row, col, std::min(end, col + length), cell(any(kAttrs), any(kGlyphs)));
        col += length;
      }
    }
    const Cursor cursor{static_cast<std::uint8_t>(random() % kScreenRows),
                        static_cast<std::uint8_t>(random() % kScreenCols), 6, 7};
    std::string out;
    encoder.encode(cells, cursor, out);
    emulator.feed(out);
    ASSERT_EQ(test_support::screen_difference(emulator, cells, cursor, colours, shapes), "")
        << GetParam() << " frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, RunsWithTerminfo,
                         ::testing::Values("xterm-256color", "xterm", "tmux-256color", "screen", "linux",
                                           "rxvt-unicode", "vt100"),
                         [](const auto& param_info) {
                           return test_support::term_test_name(param_info.param);
                         });

}  // namespace
}  // namespace textwin::platform
