#include "dosfiles/terminfo_parameters.h"

#include <gtest/gtest.h>

namespace dosfiles {
namespace {

TEST(TerminfoParameters, StringParametersAreRefusedWhereverTheyHide) {
  struct Row {
    const char* capability;
    bool numbers_only;
  };
  for (const Row row : {
           // Real entries' forms: numbers, constants, arithmetic, conditions.
           Row{"\x1b[%i%p1%d;%p2%dH", true},
           Row{"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", true},
           Row{"%p1%c\x1b[%p2%{1}%-%db", true},
           Row{"\x1b=%p1%' '%+%c%p2%' '%+%c", true},
           Row{"\x1b[%p1%02d;%p2%:-3x", true},
           Row{"100%% %p1%d", true},
           // Variables and constants whose names are the letters.
           Row{"%p1%Ps%gs%d", true},
           Row{"%p1%Pl%gl%d", true},
           Row{"%'s'%c%'l'%c", true},
           Row{"%{115}%c", true},
           Row{"%%s %%l", true},
           Row{"%?%p1%t;%;%%s", true},
           Row{"", true},
           Row{"%", true},
           // A string printed, in every printf form, or its length taken.
           Row{"\x1b[%p1%s", false},
           Row{"%p1%:-10s", false},
           Row{"%p1%5.2s", false},
           Row{"%p1%#s", false},
           Row{"%p1%l%d", false},
           Row{"%p1%.l%d", false},
           Row{"%p1%:-2l%d", false},
           Row{"%p1%5.:s", false},
           Row{"%?%p1%s%;", false},
           Row{"%p1%1%%:-3s", false},  // a percent sign of width 1, then a string
           Row{"%{12}%p1%s", false},
           Row{"%l%p1", false},
           Row{"%p1%d%%%p2%s", false},
       }) {
    EXPECT_EQ(takes_numbers_only(row.capability), row.numbers_only) << row.capability;
  }
}

}  // namespace
}  // namespace dosfiles
