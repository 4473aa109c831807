// The bytes SKIMCFG writes to the terminal against the floor of the same
// screens (screen_floor.h), for xterm-256color, tmux-256color, screen,
// linux and vt100:
//   first frame  the header over the pattern, then the form over it, from
//                the terminal's clear on (the modes switched on before it
//                are not counted, nor a key mode switched on meanwhile);
//   redraw       the whole form again after a resize, from the clear on;
//   typed        one character typed into the first field;
//   Tab          the key to the next field.
// The program runs in the pty harness at 80 x 25 with LC_ALL=C.UTF-8; the
// screens for the floor come from the same program run on a platform of
// the benchmark's, which keeps every screen it is asked to show. Given
// another SKIMCFG (an earlier build), that one is measured beside this one
// in the same run. Goals: first frame and redraw at most 1.3 x the floor,
// Tab at most 1.2 x, a typed character 1 byte. Exits 1 only when it cannot
// measure.
//
// usage: bench_skimcfg_bytes [OTHER_SKIMCFG]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/screen_floor.h"
#include "setup/setup_flow.h"
#include "tests/pty/pty_harness.h"
#include "tests/skimcfg_session.h"
#include "tests/support/machine_can.h"
#include "tests/support/temp_directory.h"
#include "textwin/keyboard.h"
#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/session/terminal_modes.h"

namespace {

using namespace textwin::platform;
using pty::Session;
constexpr std::chrono::milliseconds kQuiet{150};
constexpr std::uint16_t kKeyX = 0x2D78;

// The platform that keeps every screen shown, with the keys scripted.
class Recorder final : public Platform {
 public:
  std::vector<bench::Screen> shown;
  std::vector<std::size_t> shown_at_key;  // the screen shown before each key read
  std::deque<std::uint16_t> keys;

  void present() override { shown.push_back({cells, cursor}); }
  std::uint32_t ticks() override { return ticks_; }
  void wait_for_tick() override {
    present();
    ++ticks_;
  }
  void stdout_char(char) override {}

 protected:
  std::uint16_t next_key() override {
    shown_at_key.push_back(shown.size() - 1);
    if (keys.empty()) {
      return textwin::kKeyEsc;
    }
    const std::uint16_t key = keys.front();
    keys.pop_front();
    return key;
  }

 private:
  std::uint32_t ticks_ = 0;
};

// The screens SKIMCFG shows: the header, the form, after a character typed
// into the first field, and after Tab.
struct Screens {
  bench::Screen header, form, typed, tab;
};

std::optional<Screens> skimcfg_screens() {
  test_support::TempDirectory dir("bench-bytes");
  const std::filesystem::path back = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());  // no SKIM.CFG: the defaults
  Recorder recorder;
  recorder.keys = {kKeyX, textwin::kKeyTab};
  install(recorder);
  skimcfg::run_setup();
  uninstall();
  std::filesystem::current_path(back);
  if (recorder.shown.empty() || recorder.shown_at_key.size() < 3) {
    return std::nullopt;
  }
  const auto at = [&](std::size_t key) { return recorder.shown[recorder.shown_at_key[key]]; };
  return Screens{recorder.shown.front(), at(0), at(1), at(2)};
}

struct Bytes {
  std::size_t first_frame = 0, redraw = 0, typed = 0, tab = 0;
};

// Bytes from the end of the terminal's clear in out on, less the key modes
// that go out whenever the terminal's answer comes.
std::optional<std::size_t> after_clear(std::string_view out, const std::string& clear) {
  const std::size_t at = out.find(clear);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  std::size_t bytes = out.size() - at - clear.size();
  for (const std::string_view mode : {kModifyOtherKeysOn, kKittyPush}) {
    for (std::size_t i = out.find(mode, at); i != std::string_view::npos; i = out.find(mode, i + 1)) {
      bytes -= mode.size();
    }
  }
  return bytes;
}

bool settled(Session& s, int row, int col) {
  return s.wait_until([&](const Session& t) { return t.cursor().row == row && t.cursor().col == col; },
                      skimcfg::test::kTimeout) &&
         s.wait_quiet(kQuiet, skimcfg::test::kTimeout);
}

std::optional<std::size_t> bytes_for(Session& s, std::string_view keys, int row, int col) {
  const std::size_t before = s.bytes_written();
  if (!s.send(keys) || !settled(s, row, col)) {
    return std::nullopt;
  }
  return s.bytes_written() - before;
}

// One program on one terminal, started beforehand: the form waited for,
// then a character, Tab and a resize there and back.
std::optional<Bytes> measure(Session& s, const std::string& clear) {
  if (!skimcfg::test::wait_for_form(s) || !s.wait_quiet(kQuiet, skimcfg::test::kTimeout)) {
    return std::nullopt;
  }
  const auto first = after_clear(s.output(), clear);
  const int row = s.cursor().row;
  const int col = s.cursor().col;
  const auto typed = bytes_for(s, "x", row, col + 1);
  const auto tab = bytes_for(s, "\t", row + 1, col);
  if (!first || !typed || !tab || !s.resize(26, 80) || !s.wait_quiet(kQuiet, skimcfg::test::kTimeout)) {
    return std::nullopt;
  }
  const std::size_t mark = s.bytes_written();
  if (!s.resize(25, 80) || !settled(s, row + 1, col)) {
    return std::nullopt;
  }
  const auto redraw = after_clear(s.output(mark), clear);
  if (!redraw) {
    return std::nullopt;
  }
  return Bytes{*first, *redraw, *typed, *tab};
}

struct Run {
  std::string program;
  const char* term;
  std::unique_ptr<test_support::TempDirectory> dir;
  std::unique_ptr<Session> session;
};

void print_row(const char* figure, std::size_t floor, std::size_t now, std::optional<std::size_t> other,
               const char* goal) {
  std::printf("  %-12s floor %5zu  SKIMCFG %5zu = %5.2f x", figure, floor, now,
              static_cast<double>(now) / static_cast<double>(floor));
  if (other) {
    std::printf("   other %5zu = %5.2f x", *other, static_cast<double>(*other) / static_cast<double>(floor));
  }
  std::printf("   (goal %s)\n", goal);
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto why = test_support::no_pseudo_terminal()) {
    std::printf("skipped: %s\n", why->c_str());
    return 77;  // CTest's skip
  }
  const std::optional<Screens> screens = skimcfg_screens();
  if (!screens) {
    std::printf("could not record SKIMCFG's screens\n");
    return 1;
  }
  std::vector<std::string> programs = {SKIMCFG};
  if (argc > 1) {
    programs.emplace_back(argv[1]);
  }
  const char* const terms[] = {"xterm-256color", "tmux-256color", "screen", "linux", "vt100"};
  // All started at once: the header's pause is waited out once.
  std::vector<Run> runs;
  for (const char* term : terms) {
    for (const std::string& program : programs) {
      Run run{program, term, std::make_unique<test_support::TempDirectory>("bench-bytes"), nullptr};
      pty::Options options;
      options.argv = {program};
      options.term = term;
      run.session = skimcfg::test::start_skimcfg(run.dir->path(), options);
      if (!run.session) {
        std::printf("cannot start %s\n", program.c_str());
        return 1;
      }
      runs.push_back(std::move(run));
    }
  }
  if (programs.size() > 1) {
    std::printf("other: %s\n", programs[1].c_str());
  }
  std::size_t next = 0;
  for (const char* term : terms) {
    TermInfo info;
    std::string why;
    if (!load_terminfo(term, true, info, why)) {
      std::printf("%s: %s\n", term, why.c_str());
      return 1;
    }
    std::vector<Bytes> measured;
    for (std::size_t p = 0; p < programs.size(); ++p, ++next) {
      const auto bytes = measure(*runs[next].session, info.clear);
      if (!bytes) {
        std::printf("%s: could not measure %s\n", term, runs[next].program.c_str());
        return 1;
      }
      measured.push_back(*bytes);
    }
    const OutputCaps& caps = info.output;
    const std::size_t first_floor = bench::floor_bytes(caps, std::nullopt, screens->header) +
                                    bench::floor_bytes(caps, screens->header, screens->form);
    const std::size_t redraw_floor = bench::floor_bytes(caps, std::nullopt, screens->tab);
    const std::size_t typed_floor = bench::floor_bytes(caps, screens->form, screens->typed);
    const std::size_t tab_floor = bench::floor_bytes(caps, screens->typed, screens->tab);
    const auto other = [&](std::size_t Bytes::*figure) {
      return measured.size() > 1 ? std::optional(measured[1].*figure) : std::nullopt;
    };
    std::printf("%s\n", term);
    print_row("first frame", first_floor, measured[0].first_frame, other(&Bytes::first_frame), "<= 1.3 x");
    print_row("redraw", redraw_floor, measured[0].redraw, other(&Bytes::redraw), "<= 1.3 x");
    print_row("Tab", tab_floor, measured[0].tab, other(&Bytes::tab), "<= 1.2 x");
    print_row("typed", typed_floor, measured[0].typed, other(&Bytes::typed), "1 byte");
  }
  return 0;
}
