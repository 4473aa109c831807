// ShowHelp: the 23-line help screen in green on a cleared screen.
#pragma once

#include <span>
#include <string_view>

#include "dropfix/console.h"

namespace dropfix {

// The lines in code page 437, in order.
std::span<const std::string_view> HelpLines();

Ending ShowHelp(Console& console);

}  // namespace dropfix
