// The notices of the setup screen, drawn in the screen itself: one line in
// the header window's last interior row (screen row 4), which is blank
// otherwise. As the form opens, what the reading of SKIM.CFG found that
// the form cannot show by itself; after a failed save, while the form
// comes back for another try, what failed in a few words and what the keys
// do now (the whole reason goes to standard error should the sysop leave
// without saving). Each notice stands until the next one replaces it.
#pragma once

#include <string>

#include "setup/read_result.h"
#include "setup/save_result.h"

namespace skimcfg {

// The header's interior is 78 columns wide; the notice keeps a blank
// column from the border on either side.
inline constexpr std::size_t kNoticeWidth = 76;

// "Not saved: the file is read-only. F10 tries again, Esc leaves without
// saving"; for a file that could not be read, "Not saved: SKIM.CFG could
// not be read. Esc leaves without saving".
std::string save_notice(const SaveResult& result);

// Empty when the reading has nothing to say (the file read, or none
// there); else "SKIM.CFG could not be read (Permission denied): F10 will
// not replace it", or "System name holds characters that cannot be typed:
// remove them to leave it" (with several, the first and how many others).
std::string read_notice(const ReadResult& result);

// Draws a notice centred in its row, over whatever notice stood there.
void show_notice(const std::string& notice);

}  // namespace skimcfg
