// ShowHelp: the 23-line help screen in green on a cleared screen.
#pragma once

#include "dropfix/console.h"

namespace dropfix {

Ending ShowHelp(Console& console);

}  // namespace dropfix
