// The opening of the setup screen: the whole screen in the background
// pattern, a box that grows from column 40 to the full width of rows 0 to 4,
// and the header window with the program's title and credits, shown for 44
// ticks before the form window opens over the pattern.
#include <cstdint>
#include <string_view>

#include "setup/setup_screen.h"
#include "textwin/output.h"
#include "textwin/screen.h"
#include "textwin/window.h"

namespace skimcfg {

int counter;
int x;
int y;

namespace {

using textwin::platform::kScreenCols;
using textwin::platform::kScreenRows;

constexpr int kLightShade = 0xB0;
constexpr int kSingleVerticalDoubleHorizontal = 3;  // the box type of the animation and the header

// The animation's band: rows 0 to 4, from the middle out, one column each
// way a step.
constexpr int kBandTop = 0;
constexpr int kBandBottom = 4;
constexpr int kMiddleColumn = 40;
constexpr int kAnimationSteps = 39;

// The header window over the band and the row below it.
constexpr int kHeaderTop = 0;
constexpr int kHeaderBottom = 5;
constexpr std::uint16_t kHeaderPause = 44;  // ticks of the 18.2 Hz clock, about 2.4 seconds

// Each line ends in a newline; the third one scrolls the interior up a row,
// so that the title stands on row 1 and row 4 stays blank. The credits are
// centred under the title and fit one interior row.
constexpr const char* kTitleLine = "                       Skimmer 1.0 Setup Utility\n";
constexpr const char* kMakerLine = "    Written by the Skimmer setup project; free to use, copy and share\n";
constexpr const char* kUpdatesLine = "       Updates and sources: the Skimmer setup project's repository\n";
constexpr std::size_t kLongestCredit = 77;
static_assert(std::string_view(kMakerLine).size() - 1 <= kLongestCredit);
static_assert(std::string_view(kUpdatesLine).size() - 1 <= kLongestCredit);

void fill_pattern() { textwin::fill_(0, 0, kScreenRows - 1, kScreenCols - 1, kLightShade, kPatternAttr); }

// No pause between the steps: each border is wiped by the next, wider blank
// band right after it is drawn, and the loop leaves rows 0 to 4 blank from
// column 1 to column 79.
void play_animation() {
  x = kMiddleColumn;
  y = kMiddleColumn;
  for (counter = 0; counter < kAnimationSteps; ++counter) {
    textwin::box_(kBandTop, x, kBandBottom, y, kSingleVerticalDoubleHorizontal, kBorderAttr);
    --x;
    ++y;
    textwin::fill_(kBandTop, x, kBandBottom, y, ' ', kBorderAttr);
  }
}

void open_header_window() {
  textwin::wopen(kHeaderTop, 0, kHeaderBottom, kScreenCols - 1, kSingleVerticalDoubleHorizontal, kBorderAttr,
                 kHeaderAttr);
  textwin::wpgotoxy(1, 1);
  textwin::wputs(kTitleLine);
  textwin::wputs(kMakerLine);
  textwin::wputs(kUpdatesLine);
}

}  // namespace

void show_opening() {
  textwin::clear_screen();
  fill_pattern();
  play_animation();
  open_header_window();
  textwin::delay_(kHeaderPause);
}

}  // namespace skimcfg
