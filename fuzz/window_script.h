// What the fuzz targets over windows share: the input read as a script of
// choices, one headless screen for the whole run, a check that aborts (so
// that libFuzzer reports the input), and the test that nothing outside the
// active window's interior has changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "textwin/platform/headless.h"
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
    while (taken.size() < count && !done()) taken.push_back(static_cast<char>(byte()));
    return taken;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

inline textwin::platform::Headless& screen() {
  static textwin::platform::Headless headless;
  return headless;
}

// The targets' own checks are no branches of the code under test: left out
// of the coverage counters, they neither cost each input a trace of every
// comparison nor lead the fuzzer by the screen's contents.
#if defined(__clang__)
#define FUZZ_CHECK_ONLY __attribute__((no_sanitize("coverage")))
#else
#define FUZZ_CHECK_ONLY
#endif

// Whether every cell outside the active window's interior is as it was:
// row by row, the runs left and right of the interior (the whole row above
// and below it), which may lie partly or wholly off the screen. Plain
// pointers and memcmp: the check runs between every two keys.
FUZZ_CHECK_ONLY inline bool only_interior_changed(const Cells& before) {
  const textwin::WindowRecord& w = *textwin::_winfo.active;
  const int b = w.has_border;
  constexpr int kCols = textwin::platform::kScreenCols;
  const int first_col = w.left + b < kCols ? w.left + b : kCols;
  const int end_col = w.right - b + 1 < kCols ? w.right - b + 1 : kCols;
  const textwin::CellWord* now = screen().cells.data();
  const textwin::CellWord* was = before.data();
  for (int row = 0; row < textwin::platform::kScreenRows; ++row, now += kCols, was += kCols) {
    const bool interior_row = row >= w.top + b && row <= w.bottom - b && end_col > first_col;
    const int from = interior_row ? first_col : kCols;
    const int to = interior_row ? end_col : kCols;
    if (std::memcmp(now, was, static_cast<std::size_t>(from) * sizeof *now) != 0 ||
        std::memcmp(now + to, was + to, static_cast<std::size_t>(kCols - to) * sizeof *now) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace fuzz
