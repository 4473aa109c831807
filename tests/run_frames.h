// The screens of termdemo's runs mode, for the tests that read them back
// through a terminal multiplexer: screen n of a seed is made of runs of a
// few attributes and glyphs, with blank stretches and blank ends of rows,
// all cumulative from a blank screen; row 0 holds only "runs frame N".
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "textwin/platform/platform.h"

namespace textwin::platform::test {

using Cells = std::array<textwin::platform::CellWord, textwin::platform::kCellCount>;
using textwin::platform::kScreenCols;
using textwin::platform::kScreenRows;

inline std::string title(int n) { return "runs frame " + std::to_string(n); }

inline void put(Cells& cells, int row, int from, int to, std::uint16_t word) {
  for (int col = from; col < to; ++col) {
    cells[static_cast<std::size_t>(row * kScreenCols + col)] = word;
  }
}

inline Cells frame(unsigned seed, int n) {
  // Plain, on blue, yellow on blue, reversed, blinking, on red, the pattern.
  static constexpr int kAttrs[] = {0x07, 0x17, 0x1E, 0x70, 0x87, 0x4F, 0x53, 0x08};
  static constexpr int kGlyphs[] = {' ', ' ', ' ', 0xB0, 'A', 0xC4, 'x'};
  Cells cells;
  cells.fill(0x0720);
  for (int step = 0; step <= n; ++step) {
    std::mt19937 random(seed * 1000u + static_cast<unsigned>(step));
    for (int changes = 1 + static_cast<int>(random() % 6); changes > 0; --changes) {
      const int row = 1 + static_cast<int>(random() % (kScreenRows - 1));
      int col = static_cast<int>(random() % kScreenCols);
      const int end =
          random() % 3 == 0 ? kScreenCols : std::min(kScreenCols, col + 1 + static_cast<int>(random() % 50));
      while (col < end) {
        const int length = 1 + static_cast<int>(random() % 30);
        const auto attr = static_cast<std::uint16_t>(kAttrs[random() % std::size(kAttrs)]);
        const auto glyph = static_cast<std::uint16_t>(kGlyphs[random() % std::size(kGlyphs)]);
        put(cells, row, col, std::min(end, col + length), static_cast<std::uint16_t>(attr << 8 | glyph));
        col += length;
      }
    }
  }
  put(cells, 0, 0, kScreenCols, 0x0720);
  const std::string text = title(n);
  for (std::size_t i = 0; i < text.size(); ++i) {
    cells[i] = static_cast<std::uint16_t>(0x0700 | static_cast<unsigned char>(text[i]));
  }
  return cells;
}

}  // namespace textwin::platform::test
