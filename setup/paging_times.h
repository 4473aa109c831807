// The two paging times as the form checks them, so that what is saved reads
// back the same. SKIM.CFG carries them as the two words of one line, which
// the reader splits at blanks; so a time is five characters without a blank
// ("08:00"), or blank as a whole:
// - a time with a blank inside ("08 00", which would read back as start 08
//   and end 00) is refused, the cursor on the blank;
// - a blank start beside a set end ("        22:00", which would read back
//   as start 22:00) is refused: in Start paging while it is blank, and in
//   End paging while it is set, except for the keys that go back towards
//   Start paging, where Start's own check then follows.
// Both blank read back blank, and a set start beside a blank end reads back
// the same ("08:00" and nothing after it): both are kept.
#pragma once

#include <cstdint>

namespace skimcfg {

// The validation functions of the Start paging and End paging fields: 0
// accepts the working text, else the input position (from 1) refused.
std::int16_t check_start_paging(const char* time);
std::int16_t check_end_paging(const char* time);

}  // namespace skimcfg
