// The setup program's run, on the installed platform: the settings read
// from SKIM.CFG (or the defaults), the setup screen, the file written only
// when the form was accepted, every window closed and the screen cleared.
// A save that fails shows a notice and gives the form back as it was, until
// a save succeeds or the form is left with Esc. What became of the last save
// is handed back, to be told once the terminal is given back.
#pragma once

#include <optional>

#include "setup/save_result.h"

namespace skimcfg {

// The last save's result: a failure when the form was left after a failed
// save; none when the form was never accepted and nothing was written.
std::optional<SaveResult> run_setup();

}  // namespace skimcfg
