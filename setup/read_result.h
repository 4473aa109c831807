// What the reading of SKIM.CFG found besides the values, for the notice
// the form opens with (save_notice.h). A file of that name that exists but
// cannot be read gives the defaults, like a missing one, but unlike a
// missing one it is the sysop's file: the defaults must never replace it.
// A value read may hold characters that its field refuses (é in System
// name, a full stop in Sysop name): the cursor cannot leave such a field
// until they are gone, and nothing on the form says so by itself.
#pragma once

#include <string>
#include <vector>

#include "setup/settings.h"

namespace skimcfg {

struct ReadResult {
  // The name the file was looked for under: its own spelling where one of
  // any letter case exists, else "SKIM.CFG".
  std::string file_name;
  // Why a file of the name could not be read ("Permission denied", "it is
  // a directory"); empty when it was read, or when there is none.
  std::string unreadable;
  // The settings whose values hold a character that their field refuses,
  // in the form's order.
  std::vector<const Setting*> untypeable;

  bool read_failed() const { return !unreadable.empty(); }
};

}  // namespace skimcfg
