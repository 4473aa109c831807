// ReportNotFound: five blanks, the message text, the name and " Not Found!"
// in light red, each text cut to 79 characters; the run then ends with 0.
#pragma once

#include <string_view>

#include "dropfix/console.h"

namespace dropfix {

Ending ReportNotFound(Console& console, std::string_view message, std::string_view name);

}  // namespace dropfix
