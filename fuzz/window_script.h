// What the fuzz targets over windows share: the input read as a script of
// choices, one screen for the whole run whose keyboard the target feeds, a
// check that aborts (so that libFuzzer reports the input), and the test that
// nothing outside the active window's interior has changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "textwin/keyboard.h"
#include "textwin/platform/platform.h"
#include "textwin/window.h"

namespace fuzz {

using Cells = std::array<textwin::CellWord, textwin::platform::kCellCount>;

inline void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

// The input's bytes taken one choice at a time; past the end every byte is 0.
class Script {
 public:
  Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool done() const { return next_ >= size_; }
  int byte() { return done() ? 0 : data_[next_++]; }
  int below(int n) { return byte() % n; }
  bool one_in(int n) { return below(n) == 0; }
  std::string bytes(std::size_t count) {
    std::string taken;
    while (taken.size() < count && !done()) {
      taken.push_back(static_cast<char>(byte()));
    }
    return taken;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

// The screen of a run: cells and cursor in memory, nothing shown, a clock
// that moves one tick a wait. Its keys come from the function the target
// sets (keys through getxch, with Caps Lock applied on the way as on any
// platform); without one, Esc.
class Screen final : public textwin::platform::Platform {
 public:
  using KeySource = std::uint16_t (*)();
  KeySource keys = nullptr;

  void reset() {
    cells.fill(static_cast<textwin::CellWord>(textwin::platform::kStartAttribute << 8 | ' '));
    cursor = textwin::platform::Cursor{};
    keyboard_flags = 0;
    keys = nullptr;
    ticks_ = 0;
  }
  void present() override {}
  std::uint32_t ticks() override { return ticks_; }
  void wait_for_tick() override { ticks_ = (ticks_ + 1) % textwin::platform::kTicksPerDay; }
  void stdout_char(char) override {}

 protected:
  std::uint16_t next_key() override { return keys != nullptr ? keys() : textwin::kKeyEsc; }

 private:
  std::uint32_t ticks_ = 0;
};

inline Screen& screen() {
  static Screen the_screen;
  return the_screen;
}

// The targets' own checks are no branches of the code under test: left out
// of the coverage counters, they neither cost each input a trace of every
// comparison nor lead the fuzzer by the screen's contents.
#if defined(__clang__)
#define FUZZ_CHECK_ONLY __attribute__((no_sanitize("coverage")))
#else
#define FUZZ_CHECK_ONLY
#endif

// Whether cells [from, to) are the same in both; an empty range is.
FUZZ_CHECK_ONLY inline bool same_cells(const Cells& a, const Cells& b, int from, int to) {
  return to <= from || std::memcmp(a.data() + from, b.data() + from,
                                   sizeof a[0] * static_cast<std::size_t>(to - from)) == 0;
}

// Whether every cell outside the active window's interior is as it was.
// Each interior row is a run of video memory from cell row * 80 + column, as
// the PC addresses it: a window reaching past the last column runs on into
// the rows below, and what lies past the last cell is no cell at all. The
// runs rise row by row, so the cells between them (and before the first and
// after the last) are compared in one pass, with memcmp: the check runs
// between every two keys.
FUZZ_CHECK_ONLY inline bool only_interior_changed(const Cells& before) {
  const textwin::WindowRecord& w = *textwin::_winfo.active;
  const int b = w.has_border;
  constexpr int kCols = textwin::platform::kScreenCols;
  constexpr int kCells = textwin::platform::kCellCount;
  const Cells& now = screen().cells;
  int next = 0;  // cells before it are compared or inside
  const int width = w.right - b - (w.left + b) + 1;
  for (int row = w.top + b; width > 0 && row <= w.bottom - b && next < kCells; ++row) {
    const int first = row * kCols + w.left + b;
    const int end = first + width < kCells ? first + width : kCells;
    if (!same_cells(now, before, next, first < kCells ? first : kCells)) {
      return false;
    }
    next = end > next ? end : next;
  }
  return same_cells(now, before, next, kCells);
}

}  // namespace fuzz
