// Opening and closing a full-screen bordered window (save the area, draw the
// border, fill the interior, put the area back) against its reference, the
// same memory traffic written directly: the 2000 cells copied out, filled
// and copied back; the same with a shadow (which falls off the screen), and
// a window two columns narrower and a row lower whose shadow, cast on the
// screen, fills it (targets: at most 5 x the reference). All are timed in
// the same run, interleaved, and the medians compared; the BIOS path, which
// goes cell by cell, is printed beside them for scale.
//
// usage: bench_window_open_close [ROUNDS]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "textwin/platform/headless.h"
#include "textwin/reset.h"
#include "textwin/window.h"

namespace {

using namespace textwin;
using Clock = std::chrono::steady_clock;

constexpr int kRepeats = 200;  // open-close pairs in one timed sample

// Keeps the compiler from dropping work whose result nothing reads.
volatile CellWord sink = 0;

double time_one(void (*work)()) {
  const auto start = Clock::now();
  for (int i = 0; i < kRepeats; ++i) {
    work();
  }
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kRepeats;
}

void open_close() {
  wopen(0, 0, 24, 79, 0, 0x1B, 0x1A);
  wclose();
  sink = platform::current().cells[81];
}

void open_close_with_shadow() {
  wopen(0, 0, 24, 79, 0, 0x1B, 0x1A);
  wshadow(0x08);
  wclose();
  sink = platform::current().cells[81];
}

// The window and its shadow cover the whole screen.
void open_close_shadowed() {
  wopen(0, 0, 23, 77, 0, 0x1B, 0x1A);
  wshadow(0x08);
  wclose();
  sink = platform::current().cells[81];
}

// Without a border nothing is written cell by cell: rows are saved, filled
// and restored as runs.
void open_close_borderless() {
  wopen(0, 0, 24, 79, kBoxNone, 0x1B, 0x1A);
  wclose();
  sink = platform::current().cells[81];
}

void reference() {
  static std::array<CellWord, platform::kCellCount> saved;
  auto& cells = platform::current().cells;
  std::copy(cells.begin(), cells.end(), saved.begin());
  std::fill(cells.begin(), cells.end(), static_cast<CellWord>(0x1A20));
  sink = cells[81];
  std::copy(saved.begin(), saved.end(), cells.begin());
}

double median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  platform::Headless screen;
  platform::install(screen);
  reset_library();
  std::vector<double> direct, with_shadow, shadowed, borderless, bios, copies;
  for (int round = 0; round < rounds; ++round) {
    _vinfo.via_bios = 0;
    direct.push_back(time_one(open_close));
    copies.push_back(time_one(reference));
    with_shadow.push_back(time_one(open_close_with_shadow));
    shadowed.push_back(time_one(open_close_shadowed));
    borderless.push_back(time_one(open_close_borderless));
    _vinfo.via_bios = 1;
    bios.push_back(time_one(open_close));
  }
  const double d = median(direct);
  const double r = median(copies);
  const double w = median(with_shadow);
  const double s = median(shadowed);
  const double n = median(borderless);
  const double b = median(bios);
  std::printf("full-screen window open + close, direct path: %.2f us\n", d);
  std::printf("reference (2000 cells copied out, filled, copied back): %.2f us\n", r);
  std::printf("ratio direct / reference: %.2f\n", d / r);
  std::printf("the same with a shadow: %.2f us, ratio to the reference: %.2f (target <= 5)\n", w, w / r);
  std::printf(
      "a window whose shadow fills the screen with it: %.2f us, ratio to the reference: %.2f (target <= 5)\n",
      s, s / r);
  std::printf("borderless window, direct path: %.2f us, ratio to the reference: %.2f\n", n, n / r);
  std::printf("BIOS path, cell by cell: %.2f us (%.1f x the direct path)\n", b, b / d);
  reset_library();
  platform::uninstall();
  return 0;
}
