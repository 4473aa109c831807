// What termdemo costs on a real pseudo-terminal, read from outside through
// /proc while the pty harness plays the terminal:
//   idle   blocked waiting for a key for two seconds: CPU time and wake-ups
//          (context switches), target 0 and 0;
//   delay  during `delay 44` (about 2.4 s): CPU time as a share of the wall
//          time, target at most 2%;
//   bytes  what one key press in keys mode makes the program write, against
//          the number of cells it changes.
// Prints its numbers; exits 1 only when it cannot measure (no pty, no /proc),
// never for a number over its target (a loaded machine is no fault).
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bench/process_usage.h"
#include "tests/pty/pty_harness.h"
#include "tests/support/machine_can.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kTimeout{20000};

using bench::Usage;
using bench::usage_of;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::unique_ptr<pty::Session> termdemo(const std::vector<std::string>& args) {
  pty::Options options;
  options.argv = {TERMDEMO};
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  std::string error;
  auto session = pty::Session::start(options, &error);
  if (!session) {
    std::printf("cannot start termdemo: %s\n", error.c_str());
  }
  return session;
}

// Blocked in read_key: nothing should run at all.
bool idle() {
  auto s = termdemo({"keys"});
  if (!s || !s->wait_for_text("count: 0", kTimeout) ||
      !s->wait_quiet(std::chrono::milliseconds(300), kTimeout)) {
    return false;
  }
  const Usage before = usage_of(s->pid());
  // The measurement is the wait itself; the harness reads nothing meanwhile,
  // and an idle program has nothing to write.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const Usage after = usage_of(s->pid());
  if (!before.ok || !after.ok) {
    return false;
  }
  std::printf("idle 2 s waiting for a key: CPU %.1f ms (schedstat %.3f ms), wake-ups %ld (target 0 and 0)\n",
              after.cpu_ms - before.cpu_ms, after.run_ms - before.run_ms, after.switches - before.switches);
  return true;
}

// delay_(44): the program sleeps tick by tick; its CPU time against the wall.
bool delay() {
  auto s = termdemo({"delay", "44"});
  if (!s || !s->wait_for_text("delay 44 ticks", kTimeout)) {
    return false;
  }
  const Usage before = usage_of(s->pid());
  const auto start = Clock::now();
  if (!s->wait_for_text("done:", kTimeout)) {
    return false;
  }
  const double wall = ms_since(start);
  const Usage after = usage_of(s->pid());
  if (!before.ok || !after.ok) {
    return false;
  }
  const double cpu = after.run_ms >= 0 ? after.run_ms - before.run_ms : after.cpu_ms - before.cpu_ms;
  std::printf(
      "delay 44 ticks: wall %.0f ms, CPU %.2f ms = %.3f%% of the wall (target <= 2%%), "
      "wake-ups %ld (about one per tick)\n",
      wall, cpu, 100.0 * cpu / wall, after.switches - before.switches);
  return true;
}

// Cells that differ between two snapshots of the screen.
std::vector<pty::Cell> snapshot(const pty::Session& s) {
  std::vector<pty::Cell> cells;
  for (int row = 0; row < s.rows(); ++row) {
    for (int col = 0; col < s.cols(); ++col) {
      cells.push_back(s.cell(row, col));
    }
  }
  return cells;
}

bool same(const pty::Cell& a, const pty::Cell& b) {
  return a.chars == b.chars && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink;
}

// One key press in keys mode rewrites rows 2 and 3 and shifts the history
// down a row: the bytes it costs, per cell that changed.
bool key_press() {
  auto s = termdemo({"keys"});
  if (!s || !s->wait_for_text("count: 0", kTimeout)) {
    return false;
  }
  std::size_t total = 0, cells = 0, most = 0;
  const char* typed = "abcdefghij";
  for (int n = 1; n <= 10; ++n) {
    if (!s->wait_quiet(std::chrono::milliseconds(100), kTimeout)) {
      return false;
    }
    const auto before = snapshot(*s);
    const std::size_t from = s->bytes_written();
    s->send(std::string(1, typed[n - 1]));
    if (!s->wait_for_text("count: " + std::to_string(n), kTimeout) ||
        !s->wait_quiet(std::chrono::milliseconds(100), kTimeout)) {
      return false;
    }
    const auto after = snapshot(*s);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
      changed += same(before[i], after[i]) ? 0 : 1;
    }
    const std::size_t bytes = s->bytes_written() - from;
    total += bytes;
    cells += changed;
    most = std::max(most, bytes);
  }
  std::printf(
      "keys mode, one key press: %.1f bytes for %.1f changed cells on average (%.2f bytes a cell), "
      "at most %zu bytes\n",
      static_cast<double>(total) / 10.0, static_cast<double>(cells) / 10.0,
      static_cast<double>(total) / static_cast<double>(cells), most);
  return true;
}

}  // namespace

int main() {
  if (const auto why = test_support::no_pseudo_terminal()) {
    std::printf("skipped: %s\n", why->c_str());
    return 77;  // CTest's skip
  }
  const bool ok = idle() && delay() && key_press();
  if (!ok) {
    std::printf("could not measure\n");
  }
  return ok ? 0 : 1;
}
