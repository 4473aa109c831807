// What became of a save of SKIM.CFG, and the one line SKIMCFG prints about
// it. The save itself is a replacement of the file (dosfiles/file_replace.h):
// at every moment the name holds the old file or the new one, whole.
#pragma once

#include <string>

#include "dosfiles/file_replace.h"

namespace skimcfg {

// Where a save stopped; none when the file is in place.
using SaveFailure = dosfiles::ReplaceFailure;

struct SaveResult {
  std::string file_name;
  SaveFailure failure = SaveFailure::none;
  int error = 0;  // errno of the failing call; 0 for a refusal
  // Not empty: refused before anything was touched, because the file is
  // there but could not be read at the start (why, as read_result.h says
  // it), so that the form showed the defaults, which must not replace it.
  std::string unread{};

  bool saved() const { return failure == SaveFailure::none && unread.empty(); }
  // One line, without line end, for standard error when the save failed:
  // "SKIMCFG: SKIM.CFG not saved: it is read-only", "SKIMCFG: SKIM.CFG not
  // saved: it could not be read (Permission denied)".
  std::string message() const;
};

}  // namespace skimcfg
