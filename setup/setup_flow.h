// The setup program's one straight run, on the installed platform: the
// settings read from SKIM.CFG (or the defaults), the setup screen, the file
// written only when the form was accepted, every window closed and the
// screen cleared. It shows no messages; what became of a save is handed
// back, to be told once the terminal is given back.
#pragma once

#include <optional>

#include "setup/save_result.h"

namespace skimcfg {

// The save's result; none when the form was not accepted and nothing was
// written.
std::optional<SaveResult> run_setup();

}  // namespace skimcfg
