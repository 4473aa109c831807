// The encoder's bytes through real terminal multiplexers: termdemo's runs
// mode (screens of runs, blanks and blank row ends) inside tmux and GNU
// screen, each with its own TERM (tmux-256color, screen), in colour and
// without (NO_COLOR, where erases do the blanks), and with xterm's TERM, as
// a multiplexer set up so gives it (whose repeat and background colour
// erase neither has); the multiplexer in the pty harness. What the
// multiplexer shows must look as the screen does cell by cell: the glyph
// and its colours and attributes, and for a blank what shows of one (its
// background, reverse video, underline); how the multiplexer draws it on
// its own terminal is its own affair.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dosfiles/cp437.h"
#include "tests/pty/pty_harness.h"
#include "tests/run_frames.h"
#include "tests/support/temp_directory.h"
#include "textwin/terminal/output/cell_style.h"

namespace {

using pty::Colour;
using pty::Session;
using textwin::platform::CellStyle;
constexpr std::chrono::milliseconds kTimeout{20000};
constexpr unsigned kSeed = 5;
constexpr int kFrames = 12;

struct Case {
  const char* label;
  const char* multiplexer;  // "tmux" or "screen"
  const char* term;         // inside it
  bool no_color;
  int colours;  // what the program draws with inside
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

// The multiplexer's command line, with a configuration of the test's own
// (no status line, the TERM inside), running termdemo.
std::vector<std::string> command(const Case& c, const test_support::TempDirectory& dir) {
  const std::string demo = std::string(TERMDEMO) + " runs " + std::to_string(kSeed);
  std::ofstream conf(dir / "conf");
  if (std::string(c.multiplexer) == "tmux") {
    conf << "set -g status off\nset -g default-terminal " << c.term << "\nset -g escape-time 0\n";
    return {"tmux", "-S", (dir / "socket").string(), "-f", (dir / "conf").string(), "new-session", demo};
  }
  conf << "startup_message off\nterm " << c.term << "\ndefbce off\naltscreen on\n";
  return {"screen", "-c", (dir / "conf").string(), "-S", "runs", TERMDEMO, "runs", std::to_string(kSeed)};
}

// Ends the multiplexer's server (or session), and termdemo in it, however
// the test ends: a hangup of its client alone leaves them running.
class Quit {
 public:
  Quit(const Case& c, const test_support::TempDirectory& dir)
      : command_(std::string(c.multiplexer) == "tmux"
                     ? "tmux -S '" + (dir / "socket").string() + "' kill-server"
                     : "SCREENDIR='" + dir.path().string() + "' screen -S runs -X quit") {}
  ~Quit() { quit(); }
  Quit(const Quit&) = delete;
  Quit& operator=(const Quit&) = delete;
  void quit() const { static_cast<void>(std::system((command_ + " >/dev/null 2>&1").c_str())); }

 private:
  std::string command_;
};

Colour colour_of(std::uint8_t index, const CellStyle& want, int colours) {
  return want.default_colours || colours < 8 ? Colour{} : Colour::palette_index(index);
}

// What differs between the cell shown and the one wanted, as far as it shows.
std::string difference(const pty::Cell& shown, std::uint16_t word, int colours) {
  const CellStyle want = textwin::platform::cell_style(static_cast<std::uint8_t>(word >> 8), colours);
  const char32_t glyph = dosfiles::cp437_to_unicode(static_cast<std::uint8_t>(word & 0xFF));
  const char32_t seen = shown.chars.empty() ? U' ' : shown.chars[0];
  const bool blank = glyph == U' ';
  // With 8 colours intensity is bold, which a multiplexer may draw as the
  // bright colour instead where its own terminal has sixteen.
  const Colour bright = colour_of(static_cast<std::uint8_t>(want.foreground + 8), want, colours);
  const bool foreground =
      (shown.fg == colour_of(want.foreground, want, colours) && shown.bold == want.bold) ||
      (colours == 8 && want.bold && shown.fg == bright);
  const bool same = seen == glyph && shown.bg == colour_of(want.background, want, colours) &&
                    shown.reverse == want.reverse && shown.underline == want.underline &&
                    (blank || (foreground && shown.blink == want.blink));
  if (same) {
    return {};
  }
  std::ostringstream out;
  out << std::hex << "wanted " << word << ", shown U+" << static_cast<unsigned>(seen) << " fg " << shown.fg
      << " bg " << shown.bg << (shown.bold ? " bold" : "") << (shown.reverse ? " reverse" : "")
      << (shown.underline ? " underline" : "") << (shown.blink ? " blink" : "");
  return out.str();
}

std::string differences(const Session& s, const textwin::platform::test::Cells& cells, int colours) {
  for (int row = 0; row < textwin::platform::test::kScreenRows; ++row) {
    for (int col = 0; col < textwin::platform::test::kScreenCols; ++col) {
      const auto word = cells[static_cast<std::size_t>(row * textwin::platform::test::kScreenCols + col)];
      if (std::string why = difference(s.cell(row, col), word, colours); !why.empty()) {
        return "cell " + std::to_string(row) + "," + std::to_string(col) + ": " + why;
      }
    }
  }
  return {};
}

class ThroughMultiplexer : public testing::TestWithParam<Case> {};

TEST_P(ThroughMultiplexer, EveryScreenLooksAsItIs) {
  const Case& c = GetParam();
  test_support::TempDirectory dir("multiplexer-e2e");
  ::chmod(dir.path().c_str(), 0700);  // screen wants its directory private
  pty::Options options;
  options.argv = command(c, dir);
  options.env = {{"SCREENDIR", dir.path().string()}};
  if (c.no_color) {
    options.env.emplace_back("NO_COLOR", "1");
  }
  std::unique_ptr<Session> s = Session::start(options);
  ASSERT_TRUE(s);
  const Quit quit(c, dir);
  for (int n = 0; n < kFrames; ++n) {
    if (n > 0) {
      ASSERT_TRUE(s->send("n"));
    }
    const textwin::platform::test::Cells cells = textwin::platform::test::frame(kSeed, n);
    // The multiplexer may draw a screen in parts: the whole of it is waited for.
    ASSERT_TRUE(
        s->wait_until([&](const Session& t) { return differences(t, cells, c.colours).empty(); }, kTimeout))
        << "frame " << n << ": " << differences(*s, cells, c.colours) << "\n"
        << s->screen_text();
  }
  quit.quit();
  EXPECT_TRUE(s->wait_exit(kTimeout));
}

INSTANTIATE_TEST_SUITE_P(Multiplexers, ThroughMultiplexer,
                         testing::Values(Case{"tmux", "tmux", "tmux-256color", false, 16},
                                         Case{"tmux_no_color", "tmux", "tmux-256color", true, 0},
                                         Case{"screen", "screen", "screen", false, 8},
                                         Case{"screen_no_color", "screen", "screen", true, 0},
                                         Case{"tmux_xterm", "tmux", "xterm-256color", false, 16},
                                         Case{"screen_xterm", "screen", "xterm-256color", false, 16}),
                         [](const auto& param_info) { return std::string(param_info.param.label); });

}  // namespace
