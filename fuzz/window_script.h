// What the fuzz targets over windows share: the input read as a script of
// choices, one headless screen for the whole run, a check that aborts (so
// that libFuzzer reports the input), and the test that nothing outside the
// active window's interior has changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

// Whether every cell outside the active window's interior is as it was.
inline bool only_interior_changed(const Cells& before) {
  const textwin::WindowRecord& w = *textwin::_winfo.active;
  const int b = w.has_border;
  for (int cell = 0; cell < textwin::platform::kCellCount; ++cell) {
    const int row = cell / textwin::platform::kScreenCols;
    const int col = cell % textwin::platform::kScreenCols;
    const bool inside = row >= w.top + b && row <= w.bottom - b && col >= w.left + b && col <= w.right - b;
    if (!inside && screen().cells[static_cast<std::size_t>(cell)] != before[static_cast<std::size_t>(cell)]) {
      return false;
    }
  }
  return true;
}

}  // namespace fuzz
