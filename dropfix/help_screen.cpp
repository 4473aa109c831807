// The help screen's 23 lines in code page 437, and ShowHelp, which writes
// them in green on a cleared screen; the version line.
#include "dropfix/help_screen.h"

#include <array>
#include <string_view>

namespace dropfix {
namespace {

// Line 2: five blanks and 63 horizontal lines (code page 437, 0xC4).
constexpr auto kRuleBytes = [] {
  std::array<char, 68> rule{};
  for (std::size_t i = 0; i < rule.size(); ++i) {
    rule[i] = i < 5 ? ' ' : static_cast<char>(0xC4);
  }
  return rule;
}();
constexpr std::string_view kRule(kRuleBytes.data(), kRuleBytes.size());
static_assert(kRule.size() == 68);

// The second column of lines 4, 5, 9 and 14 at column 21, the sample batch
// file's body at column 28.
constexpr std::array<std::string_view, 23> kLines = {
    "     .............Bramble's Dropfix converter............",
    kRule,
    "",
    "     Command Line:   Dropfix /?",
    "                     Dropfix Help",
    "",
    "     These two will all get you this help screen.",
    "",
    "                     Dropfix",
    "",
    "     This will make Dropfix convert the 2.0/g version of",
    "     ExitInfo.BBS into a 1.11 version.",
    "",
    "                     Dropfix /New",
    "",
    "     This will make Dropfix recreate the 2.0/g ExitInfo.BBS",
    "",
    "     Sample QWK.Bat         @Echo Off",
    "                            Set Hold=",
    "                            Set Ra=C:\\Ra\\Node1\\OldCfg",
    "                            Dropfix /Old",
    "                            MkQwk",
    "                            Dropfix /New",
};

}  // namespace

Ending ShowHelp(Console& console) {
  console.SetTextColor(kGreen);
  console.ClearScreen();
  for (const std::string_view line : kLines) {
    if (Stop stop = console.WriteLine(Step::HelpLine, line)) {
      return *stop;
    }
  }
  return Ending::Chosen();
}

std::string_view VersionLine() { return "Dropfix " SKIMMER_VERSION; }

Ending ShowVersion(Console& console) {
  if (Stop stop = console.WriteLine(Step::VersionLine, VersionLine())) {
    return *stop;
  }
  return Ending::Chosen();
}

}  // namespace dropfix
