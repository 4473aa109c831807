// One script of screen operations run on each path: after every step the
// cells, the values read back and the cursor must be those of the direct
// path with the same monochrome map. The one difference the BIOS path is
// allowed is the cursor after a run operation, which it leaves on the last
// cell it visited.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "textwin/testing/screen_fixture.h"

namespace textwin {
namespace {

struct Position {
  int row;
  int col;
  bool operator==(const Position&) const = default;
};

struct Step {
  std::string what;
  std::function<void(std::vector<CellWord>& reads)> run;
  // Where the BIOS path leaves the cursor, when it differs from the others.
  std::optional<Position> bios_cursor;
};

std::vector<Step> script() {
  static std::vector<CellWord> saved(6);
  return {
      {"printc", [](auto&) { printc(0, 0, 0x1E, 'A'); }, {}},
      {"printc last cell", [](auto&) { printc(24, 79, 0x4F, 'Z'); }, {}},
      {"printc column 80", [](auto&) { printc(2, 80, 0x2F, 'W'); }, {}},
      {"printc off screen", [](auto&) { printc(25, 3, 0x2F, 'X'); }, {}},
      {"gotoxy_", [](auto&) { gotoxy_(10, 20); }, {}},
      {"prints across a row end", [](auto&) { prints(3, 75, 0x1B, "ABCDEFGH"); }, {}},
      {"prints past the last cell", [](auto&) { prints(24, 76, 0x9A, "lastcell"); }, {}},
      {"prints before the first cell", [](auto&) { prints(0, -3, 0x08, "xyzFirst"); }, {}},
      {"prints empty", [](auto&) { prints(5, 5, 0x70, ""); }, {}},
      {"putchat", [](auto&) { putchat(0xB0, 0x53); }, {}},
      {"readchat", [](auto& reads) { reads.push_back(readchat()); }, {}},
      {"read_cell", [](auto& reads) { reads.push_back(read_cell(3, 77)); }, Position{3, 77}},
      {"read_run",
       [](auto& reads) {
         read_run(3, 74, saved);
         reads.insert(reads.end(), saved.begin(), saved.end());
       },
       Position{3, 79}},
      {"write_run elsewhere", [](auto&) { write_run(12, 40, saved); }, Position{12, 45}},
      {"write_run at the edge", [](auto&) { write_run(24, 77, saved); }, Position{24, 79}},
      {"gotoxy_ back", [](auto&) { gotoxy_(10, 20); }, {}},
      {"printc again", [](auto&) { printc(10, 20, 0x1E, '!'); }, {}},
      {"prints over the cursor", [](auto&) { prints(10, 18, 0x3F, "over"); }, {}},
      {"read_run off screen",
       [](auto& reads) {
         read_run(25, 0, saved);
         reads.insert(reads.end(), saved.begin(), saved.end());
       },
       {}},
  };
}

struct Snapshot {
  std::array<CellWord, platform::kCellCount> cells;
  Position cursor;
  std::vector<CellWord> reads;
};

struct Setting {
  std::uint8_t snow_wait;
  std::uint8_t via_bios;
  std::uint8_t mono_map;
};

class PathsTest : public ScreenTest, public ::testing::WithParamInterface<Setting> {
 protected:
  // Runs the script from a patterned screen, one snapshot per step.
  std::vector<Snapshot> run_script(const Setting& setting) {
    screen.reset();
    for (int i = 0; i < platform::kCellCount; ++i) {
      screen.cells[static_cast<std::size_t>(i)] = static_cast<CellWord>((i * 37 % 256) << 8 | (i % 94 + 33));
    }
    _vinfo.snow_wait = setting.snow_wait;
    _vinfo.via_bios = setting.via_bios;
    _vinfo.mono_map = setting.mono_map;
    std::vector<Snapshot> snapshots;
    for (const Step& step : script()) {
      Snapshot shot;
      step.run(shot.reads);
      shot.cells = screen.cells;
      shot.cursor = Position{screen.cursor.row, screen.cursor.col};
      snapshots.push_back(shot);
    }
    return snapshots;
  }
};

TEST_P(PathsTest, GivesTheCellsAndCursorOfTheDirectPath) {
  const Setting setting = GetParam();
  const std::vector<Snapshot> direct = run_script(Setting{0, 0, setting.mono_map});
  const std::vector<Snapshot> other = run_script(setting);
  const std::vector<Step> steps = script();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].what);
    for (int cell = 0; cell < platform::kCellCount; ++cell) {
      const auto at = static_cast<std::size_t>(cell);
      ASSERT_EQ(other[i].cells[at], direct[i].cells[at]) << "cell " << cell;
    }
    EXPECT_EQ(other[i].reads, direct[i].reads);
    const bool bios_moves = setting.via_bios != 0 && steps[i].bios_cursor.has_value();
    const Position expected = bios_moves ? *steps[i].bios_cursor : direct[i].cursor;
    EXPECT_EQ(other[i].cursor.row, expected.row);
    EXPECT_EQ(other[i].cursor.col, expected.col);
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, PathsTest,
                         // Every path but the direct one, which each is compared with.
                         ::testing::Values(Setting{1, 0, 0}, Setting{0, 1, 0}, Setting{1, 1, 0},
                                           Setting{1, 0, 1}, Setting{0, 1, 1}, Setting{1, 1, 1}),
                         [](const auto& param_info) {
                           const Setting& s = param_info.param;
                           return std::string(s.snow_wait ? "snow" : "") + (s.via_bios ? "bios" : "") +
                                  (s.mono_map ? "_mono" : "");
                         });

}  // namespace
}  // namespace textwin
