// Our fill-in of terminfo's parameters against tiparm, for the strings with
// parameters of every entry of the system's terminfo database: wherever
// our reader takes a string, it gives tiparm's bytes for every parameter
// tried; and the strings it leaves to tiparm are few.
#include "textwin/terminal/entry/terminfo_params.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/terminfo_entries.h"
#include "textwin/terminal/entry/terminfo.h"

namespace {

using textwin::platform::ParamString;

// Rows, columns, counts, colours, cursor shapes and glyphs; the edges of
// terminals of any size; values that %c sends as bytes a string may treat
// specially (0, '$', '%', 0x80, 256).
const int kValues[] = {0,  1,  2,  3,  7,  8,  9,  10, 15,  16,  23,  24,  25,  31,  36,  37, 39,
                       63, 64, 65, 79, 80, 95, 96, 99, 100, 127, 128, 199, 200, 255, 256, 'A'};

TEST(TerminfoParams, EveryEntryFilledAsTiparmFillsIt) {
  const std::vector<std::string> names = {"cup", "hpa",   "vpa",   "cuf", "cub", "cud", "cuu", "ech",
                                          "rep", "setaf", "setab", "Ss",  "ich", "dch", "il",  "dl"};
  const std::vector<std::string> entries = test_support::terminfo_entries();
  ASSERT_GT(entries.size(), 100u) << "the terminfo database (ncurses-term) is missing";
  int read = 0;
  int left = 0;
  for (const std::string& entry : entries) {
    const auto strings = textwin::platform::terminfo_strings(entry, names);
    if (!strings) {
      continue;
    }
    for (std::size_t n = 0; n < names.size(); ++n) {
      const std::string& cap = (*strings)[n];
      if (cap.empty() || cap.find('%') == std::string::npos) {
        continue;
      }
      const auto steps = ParamString::read(cap);
      if (!steps) {
        ++left;
        continue;
      }
      ++read;
      for (const int a : kValues) {
        for (const int b : kValues) {
          ASSERT_EQ(steps->format(a, b), textwin::platform::tiparm_filled(cap, a, b))
              << entry << " " << names[n] << " (" << a << ", " << b << ")";
        }
      }
    }
  }
  std::printf("%d strings read, %d left to tiparm\n", read, left);
  EXPECT_GT(read, 20 * left);
}

}  // namespace
