// The notice that a save failed, drawn in the setup screen itself while the
// form comes back for another try: one line in the header window's last
// interior row (screen row 4), which is blank otherwise. It says what failed
// in a few words and what the keys do now; the whole reason goes to standard
// error should the sysop leave without saving.
#pragma once

#include <string>

#include "setup/save_result.h"

namespace skimcfg {

// The header's interior is 78 columns wide; the notice keeps a blank
// column from the border on either side.
inline constexpr std::size_t kNoticeWidth = 76;

// "Not saved: the file is read-only. F10 tries again, Esc leaves without
// saving"
std::string save_notice(const SaveResult& result);

// Draws the notice centred in its row, over whatever notice stood there.
void show_save_notice(const SaveResult& result);

}  // namespace skimcfg
