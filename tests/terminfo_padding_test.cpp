// terminfo's delays ("$<2>", "$<50>", "$<100/>") never reach a terminal as
// text, from either program: every entry of the system's terminfo database
// that can place the cursor is read as the programs read it, and what they
// would send is searched for a delay. Aliases (links to one entry) count once.
#include "textwin/terminal/entry/terminfo_padding.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "dropfix/terminal_codes.h"
#include "tests/support/terminfo_entries.h"
#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/output/screen_encoder.h"
#include "textwin/terminal/session/terminal_modes.h"

namespace {

using textwin::platform::CellWord;
using textwin::platform::kCellCount;

// A delay as terminfo writes it. A bare "$<" may be a cursor address sent
// as bytes (%c: row 4 is '$' on many old terminals), so it is no sign.
bool padded(const std::string& bytes) {
  static const std::regex delay(R"(\$<[0-9]+(\.[0-9]*)?[*/]*>)");
  return std::regex_search(bytes, delay);
}

// Every glyph in every attribute, so that every colour, bold, blink and the
// line-drawing set are asked for.
std::array<CellWord, kCellCount> busy_frame() {
  std::array<CellWord, kCellCount> cells{};
  for (int i = 0; i < kCellCount; ++i) {
    cells[static_cast<std::size_t>(i)] = static_cast<CellWord>((i * 7 % 256) << 8 | (i % 256));
  }
  return cells;
}

// What the terminal back end sends for one entry: the modes on, a full
// frame, a cursor move and a shape change, and every restore.
std::string back_end_bytes(const textwin::platform::TermInfo& info) {
  using namespace textwin::platform;
  std::string bytes = enter_bytes(info, {}) + enter_bytes(info, {true, false}) + info.clear + info.bel;
  ScreenEncoder encoder(info.output);
  const auto cells = busy_frame();
  encoder.encode(cells, Cursor{3, 4, 6, 7}, bytes);
  encoder.encode(cells, Cursor{20, 70, 1, 7}, bytes);
  encoder.encode(cells, Cursor{20, 70, 0x30, 0}, bytes);
  for (const TerminalModes modes :
       {TerminalModes{}, TerminalModes{true, false}, TerminalModes{false, true}}) {
    bytes += leave_bytes(info, modes);
  }
  return bytes;
}

TEST(TerminfoPadding, NoDelayReachesTheTerminalFromEitherProgram) {
  const std::vector<std::string> names = test_support::terminfo_entries();
  ASSERT_GT(names.size(), 100u) << "the terminfo database (ncurses-term) is missing";
  const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(null_fd, 0);
  int placing = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    textwin::platform::TermInfo info;
    std::string why;
    if (!textwin::platform::load_terminfo(name, false, info, why)) {
      continue;
    }
    ++placing;
    EXPECT_FALSE(padded(back_end_bytes(info)));
    if (const auto codes = dropfix::LoadTerminalCodes(null_fd, name.c_str())) {
      std::string all = codes->clear + codes->reset;
      for (const auto& colour : codes->color) {
        all += colour;
      }
      EXPECT_FALSE(padded(all));
    }
  }
  ::close(null_fd);
  std::printf("%d of %zu entries place the cursor\n", placing, names.size());
  EXPECT_GT(placing, 100);
}

// The delays themselves: every form is taken out whole, and a "$<" that
// opens none cannot survive either.
TEST(TerminfoPadding, DelaysAreTakenOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},
      {"$<2>\x1b[7m", "\x1b[7m"},
      {"a$<5*>b$<1.5>c$<100/>d$<3*/>e$<3/*>f", "abcdef"},
      {"$$<2>", "$"},
      {"$<>x", "$>x"},
      {"$<x>", "$x>"},
      {"$<5", "$5"},
      {"$<5.>z", "z"},
      {"$$<5><", "$"},
      {"$<$<5>", "$"},
      {"5$ < 2", "5$ < 2"},
      {"", ""},
  };
  for (const auto& [cap, bare] : cases) {
    EXPECT_EQ(textwin::platform::without_padding(cap), bare) << cap;
  }
}

}  // namespace
