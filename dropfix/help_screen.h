// What Dropfix says of itself: ShowHelp, the 23-line help screen in green
// on a cleared screen, and ShowVersion, the program's name and version on
// one line, in the terminal's own colour, the screen left as it is.
#pragma once

#include <string_view>

#include "dropfix/console.h"

namespace dropfix {

Ending ShowHelp(Console& console);

// "Dropfix 1.0": the package's version.
std::string_view VersionLine();

Ending ShowVersion(Console& console);

}  // namespace dropfix
