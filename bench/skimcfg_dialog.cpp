// SKIMCFG against the floor of its start (bench/start_floor.c, a static C
// program that does what SKIMCFG does to the terminal and no more: raw
// mode, the opening screen SKIMCFG wrote in one write, the same 44-tick
// pause, the form SKIMCFG wrote after it in one write, then waiting in
// poll) and against Debian's `dialog --form` showing the same fields with
// the same widths and texts; beside them SKIMCFG as a package links it
// (against the shared libraries: the build's own is static) and, when
// given, another SKIMCFG (an earlier build); each run in an 80 x 25
// pseudo-terminal of the pty harness, rounds interleaved, medians compared:
//   start  from the start until the form waits for its first key, less the
//          header's 44-tick pause (SKIMCFG's and the floor's), which ends
//          on a tick boundary of the PC clock that the bench computes from
//          the moment the header is seen;
//   memory once a character and a change of field have been typed: the
//          peak of the resident memory (VmHWM), and of smaps_rollup the
//          proportional set size (shared pages divided among the processes
//          that map them) and the private memory (what no other process
//          shares);
//   bytes  written to the terminal for typing one character into the first
//          field, and for the key to the next field (Tab in SKIMCFG, Down in
//          dialog, where Tab goes to the buttons);
//   latency from writing each of those two keys until the cursor stands
//          where the key takes it (the program has read the key, acted
//          and shown it);
//   idle   wake-ups and CPU time while the form waits for a key, in the
//          programs of the last round, left waiting side by side.
// The floor takes part in the start alone. Prints each figure and each
// ratio (SKIMCFG / the other; the targets are at most 1.3 against the
// floor, at most 1 against dialog, and no wake-ups while waiting; memory as
// the packaged SKIMCFG / dialog). Without dialog in PATH, the others'
// figures alone. Exits 1 only when it cannot measure.
//
// usage: bench_skimcfg_dialog [ROUNDS [IDLE_SECONDS [OTHER_SKIMCFG]]]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/process_usage.h"
#include "setup/settings.h"
#include "tests/pty/pty_harness.h"
#include "tests/skimcfg_session.h"
#include "tests/support/machine_can.h"
#include "tests/support/temp_directory.h"
#include "textwin/platform/pc_clock.h"
#include "textwin/terminal/session/clock.h"

namespace {

using Clock = std::chrono::steady_clock;
using pty::Session;
constexpr std::chrono::milliseconds kTimeout{30000};
// An update is over once the program has written nothing for this long.
constexpr std::chrono::milliseconds kQuiet{150};
constexpr int kHeaderPauseTicks = 44;

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// How much of a pause of `ticks` that started in the current tick is still
// to come: the pause ends where the PC's tick count has moved on by ticks.
double pause_left_ms(int ticks) {
  const std::int64_t now = textwin::platform::us_since_local_midnight();
  std::int64_t at = now;
  for (int i = 0; i < ticks; ++i) {
    at += textwin::platform::us_to_next_tick(at);
  }
  return static_cast<double>(at - now) / 1000.0;
}

struct Round {
  double start_ms = 0;
  double pause_ms = 0;  // what was taken off start_ms
  long peak_rss_kb = 0;
  long pss_kb = 0;
  long private_kb = 0;
  std::size_t char_bytes = 0;
  std::size_t next_field_bytes = 0;
  double char_ms = 0;
  double next_field_ms = 0;
};

// One program under measurement: how to start it, how its form looks when
// it waits for a key, its key to the next field (none: it takes no keys,
// and only its start is measured), and what the ratios aim at.
struct Contender {
  const char* name;
  std::vector<std::string> argv;
  std::function<std::string(const Session&)> next_field_key;
  // The start time, and the pause the program makes on purpose in it.
  std::function<std::optional<std::pair<double, double>>(Session&, Clock::time_point)> wait_for_form;
  const char* target = nullptr;  // of SKIMCFG / this one
};

std::unique_ptr<Session> start(const Contender& c, const test_support::TempDirectory& dir) {
  pty::Options options;
  options.argv = c.argv;
  options.cwd = dir.path().string();
  return Session::start(options);
}

struct KeyCost {
  std::size_t bytes = 0;
  double ms = 0;
};

// What the keys cost until the cursor is at (row, col): the bytes the
// program wrote for them once it is quiet again, and the time until the
// cursor got there.
std::optional<KeyCost> cost_of(Session& s, const std::string& keys, int row, int col) {
  const std::size_t before = s.bytes_written();
  const auto sent = Clock::now();
  if (!s.send(keys) ||
      !s.wait_until([&](const Session& t) { return t.cursor().row == row && t.cursor().col == col; },
                    kTimeout)) {
    return std::nullopt;
  }
  const double ms = ms_between(sent, Clock::now());
  if (!s.wait_quiet(kQuiet, kTimeout)) {
    return std::nullopt;
  }
  return KeyCost{s.bytes_written() - before, ms};
}

// A program left waiting at its form after its last round, in its own
// directory, for the idle measurement.
struct Waiting {
  std::unique_ptr<test_support::TempDirectory> dir;
  std::unique_ptr<Session> session;
};

// One round of c; with `keep`, the program is left running into it.
std::optional<Round> measure(const Contender& c, Waiting* keep = nullptr) {
  auto dir = std::make_unique<test_support::TempDirectory>("bench-skimcfg");
  const auto started = Clock::now();
  auto s = start(c, *dir);
  if (!s) {
    return std::nullopt;
  }
  const auto start_and_pause = c.wait_for_form(*s, started);
  if (!start_and_pause || !s->wait_quiet(kQuiet, kTimeout)) {
    return std::nullopt;
  }
  Round r;
  r.start_ms = start_and_pause->first - start_and_pause->second;
  r.pause_ms = start_and_pause->second;
  if (!c.next_field_key) {
    return r;
  }
  const int row = s->cursor().row;
  const int col = s->cursor().col;
  const auto typed = cost_of(*s, "x", row, col + 1);
  const auto next = cost_of(*s, c.next_field_key(*s), row + 1, col);
  const bench::Usage usage = bench::usage_of(s->pid());
  if (!typed || !next || !usage.ok) {
    return std::nullopt;
  }
  r.char_bytes = typed->bytes;
  r.next_field_bytes = next->bytes;
  r.char_ms = typed->ms;
  r.next_field_ms = next->ms;
  r.peak_rss_kb = usage.peak_rss_kb;
  r.pss_kb = usage.pss_kb;
  r.private_kb = usage.private_kb;
  if (keep != nullptr) {
    *keep = {std::move(dir), std::move(s)};
  }
  return r;
}

// SKIMCFG: the header shows first, then the pause, then the form.
std::optional<std::pair<double, double>> skimcfg_form(Session& s, Clock::time_point started) {
  // The title's row alone: reading the whole screen at each look would
  // count the looking as the program's start.
  if (!s.wait_until(
          [](const Session& t) {
            return t.row_text(1).find("Skimmer 1.0 Setup Utility") != std::string::npos;
          },
          kTimeout)) {
    return std::nullopt;
  }
  const double pause_ms = pause_left_ms(kHeaderPauseTicks);
  if (!skimcfg::test::wait_for_form(s)) {
    return std::nullopt;
  }
  return std::pair(ms_between(started, Clock::now()), pause_ms);
}

// What SKIMCFG writes until its form waits, for the floor to write as it
// does: the opening screen before the pause, the form after it.
struct StartBytes {
  std::string opening, form;
};

std::optional<StartBytes> skimcfg_bytes() {
  test_support::TempDirectory dir("bench-skimcfg");
  pty::Options options;
  options.argv = {SKIMCFG};
  options.cwd = dir.path().string();
  auto s = Session::start(options);
  if (!s ||
      !s->wait_until([](const Session& t) { return t.screen_contains("Skimmer 1.0 Setup Utility"); },
                     kTimeout) ||
      !s->wait_quiet(kQuiet, kTimeout)) {
    return std::nullopt;
  }
  const std::size_t opening = s->output().size();
  if (!skimcfg::test::wait_for_form(*s) || !s->wait_quiet(kQuiet, kTimeout)) {
    return std::nullopt;
  }
  const std::string all(s->output());
  return StartBytes{all.substr(0, opening), all.substr(opening)};
}

// dialog: the buttons drawn and the cursor at the start of the first field.
std::optional<std::pair<double, double>> dialog_form(Session& s, Clock::time_point started) {
  const bool ready = s.wait_until(
      [](const Session& t) {
        if (!t.screen_contains("<Cancel>") || !t.screen_contains("22:00")) {
          return false;
        }
        const std::string first = "The Best BBS";
        for (std::size_t i = 0; i < first.size(); ++i) {
          if (t.cell(t.cursor().row, t.cursor().col + static_cast<int>(i)).utf8() != first.substr(i, 1)) {
            return false;
          }
        }
        return true;
      },
      kTimeout);
  if (!ready) {
    return std::nullopt;
  }
  return std::pair(ms_between(started, Clock::now()), 0.0);
}

// The same fields as SKIMCFG's form, from its settings' rows: labels (the
// words up to the colon), defaults and widths, in a form box of dialog's own
// around them.
std::vector<std::string> dialog_argv() {
  const std::size_t count = skimcfg::settings().size();
  std::vector<std::string> argv = {"dialog",
                                   "--title",
                                   "[ ESC to Abort or F10 to save ]",
                                   "--form",
                                   "Skimmer 1.0 Setup Utility",
                                   std::to_string(count + 8),
                                   "60",
                                   std::to_string(count)};
  for (const skimcfg::Setting& setting : skimcfg::settings()) {
    std::string_view label = setting.label;
    label = label.substr(label.find_first_not_of("\n "));
    label = label.substr(0, label.find(':') + 1);
    const std::string row = std::to_string(setting.row + 1);
    const std::string width = std::to_string(setting.width);
    for (const std::string& word :
         {std::string(label), row, std::string("2"), std::string(setting.default_text), row,
          std::string("16"), width, width}) {
      argv.push_back(word);
    }
  }
  return argv;
}

bool dialog_found() {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  for (std::size_t at = 0; at <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', at), dirs.size());
    if (::access((dirs.substr(at, end - at) + "/dialog").c_str(), X_OK) == 0) {
      return true;
    }
    at = end + 1;
  }
  return false;
}

template <typename T>
double median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? static_cast<double>(values[n / 2])
                    : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2;
}

struct Medians {
  double start_ms, pause_ms, peak_rss_kb, pss_kb, private_kb, char_bytes, next_field_bytes, char_ms,
      next_field_ms;
};

Medians medians(const std::vector<Round>& rounds) {
  std::vector<double> start, pause, rss, pss, priv, chars, next, char_ms, next_ms;
  for (const Round& r : rounds) {
    start.push_back(r.start_ms);
    pause.push_back(r.pause_ms);
    rss.push_back(static_cast<double>(r.peak_rss_kb));
    pss.push_back(static_cast<double>(r.pss_kb));
    priv.push_back(static_cast<double>(r.private_kb));
    chars.push_back(static_cast<double>(r.char_bytes));
    next.push_back(static_cast<double>(r.next_field_bytes));
    char_ms.push_back(r.char_ms);
    next_ms.push_back(r.next_field_ms);
  }
  return {median(start), median(pause), median(rss),     median(pss),    median(priv),
          median(chars), median(next),  median(char_ms), median(next_ms)};
}

// One figure for every contender that has it, each against that of the
// contender `base` (SKIMCFG's, unless said).
void print_figure(const char* what, const char* unit, const std::vector<Contender>& contenders,
                  const std::vector<Medians>& medians, double Medians::*field, bool keys_only,
                  std::size_t base = 0) {
  const double ours = medians[base].*field;
  std::printf("%s\n  %-8s %8.2f %s\n", what, contenders[base].name, ours, unit);
  for (std::size_t i = 0; i < contenders.size(); ++i) {
    if (i == base || (keys_only && !contenders[i].next_field_key)) {
      continue;
    }
    const double theirs = medians[i].*field;
    std::printf("  %-8s %8.2f %s   %s / %s %.2f", contenders[i].name, theirs, unit, contenders[base].name,
                contenders[i].name, ours / theirs);
    if (contenders[i].target != nullptr) {
      std::printf(" (target %s)", contenders[i].target);
    }
    std::printf("\n");
  }
}

// The forms side by side, each left waiting for a key after its last round
// (`waiting`, one for each contender, empty for the floor, which takes no
// keys): what each does in `seconds` of waiting.
bool idle(const std::vector<Contender>& contenders, const std::vector<Waiting>& waiting, int seconds) {
  std::vector<bench::Usage> before;
  for (const Waiting& w : waiting) {
    if (w.session && !w.session->wait_quiet(kQuiet, kTimeout)) {
      return false;
    }
    before.push_back(w.session ? bench::usage_of(w.session->pid()) : bench::Usage{});
  }
  // The measurement is the wait itself: nothing is typed or read meanwhile.
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    if (!waiting[i].session) {
      continue;
    }
    const bench::Usage after = bench::usage_of(waiting[i].session->pid());
    if (!before[i].ok || !after.ok) {
      return false;
    }
    std::printf("idle %d s waiting for a key: %-8s wake-ups %ld, CPU %.1f ms (schedstat %.3f ms)%s\n",
                seconds, contenders[i].name, after.switches - before[i].switches,
                after.cpu_ms - before[i].cpu_ms, after.run_ms - before[i].run_ms,
                i == 0 ? " (target 0 wake-ups)" : "");
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto why = test_support::no_pseudo_terminal()) {
    std::printf("skipped: %s\n", why->c_str());
    return 77;  // CTest's skip
  }
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const int idle_seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  const auto tab = [](const Session&) { return std::string("\t"); };
  std::vector<Contender> contenders = {{"SKIMCFG", {SKIMCFG}, tab, skimcfg_form}};
  const std::optional<StartBytes> bytes = skimcfg_bytes();
  if (!bytes) {
    std::printf("could not record what SKIMCFG writes\n");
    return 1;
  }
  contenders.push_back(
      {"floor", {START_FLOOR, bytes->opening, bytes->form}, nullptr, skimcfg_form, "<= 1.3 for the start"});
  contenders.push_back({"packaged", {SKIMCFG_PACKAGED}, tab, skimcfg_form});
  const std::size_t packaged = contenders.size() - 1;
  if (dialog_found()) {
    // Down, in the form that the cursor-key mode dialog switched on asks for.
    const auto down = [](const Session& s) {
      return std::string(s.keyboard_modes().application_cursor ? pty::keys::xterm::AppDown
                                                               : pty::keys::xterm::Down);
    };
    contenders.push_back({"dialog", dialog_argv(), down, dialog_form, "<= 1"});
  } else {
    std::printf("dialog is not installed (Debian: apt-get install dialog): the others' figures alone\n");
  }
  if (argc > 3) {
    contenders.push_back({"other", {argv[3]}, tab, skimcfg_form});
  }
  std::vector<std::vector<Round>> results(contenders.size());
  std::vector<Waiting> waiting(contenders.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < contenders.size(); ++i) {
      const std::optional<Round> r = measure(contenders[i], round == rounds - 1 ? &waiting[i] : nullptr);
      if (!r) {
        std::printf("could not measure %s\n", contenders[i].name);
        return 1;
      }
      results[i].push_back(*r);
    }
  }
  std::printf("medians of %d interleaved rounds, 80 x 25, TERM=xterm-256color%s%s\n", rounds,
              argc > 3 ? "; other: " : "", argc > 3 ? argv[3] : "");
  std::vector<Medians> all;
  for (const auto& r : results) {
    all.push_back(medians(r));
  }
  print_figure("start until waiting for a key, less the 44-tick pause", "ms", contenders, all,
               &Medians::start_ms, false);
  std::printf("  (the pause taken off: %.1f ms)\n", all[0].pause_ms);
  print_figure("peak resident memory", "kB", contenders, all, &Medians::peak_rss_kb, true, packaged);
  print_figure("proportional set size", "kB", contenders, all, &Medians::pss_kb, true, packaged);
  print_figure("private memory", "kB", contenders, all, &Medians::private_kb, true, packaged);
  print_figure("bytes for one character typed", "B ", contenders, all, &Medians::char_bytes, true);
  print_figure("bytes for the next field", "B ", contenders, all, &Medians::next_field_bytes, true);
  print_figure("latency of one character typed", "ms", contenders, all, &Medians::char_ms, true);
  print_figure("latency of the next field", "ms", contenders, all, &Medians::next_field_ms, true);
  if (!idle(contenders, waiting, idle_seconds)) {
    std::printf("could not measure the idle form\n");
    return 1;
  }
  return 0;
}
