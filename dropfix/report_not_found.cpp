// ReportNotFound: the one light red line, then a chosen ending.
#include "dropfix/report_not_found.h"

#include <string>

namespace dropfix {
namespace {

constexpr std::size_t kMaxText = 79;

}  // namespace

Ending ReportNotFound(Console& console, std::string_view message, std::string_view name) {
  std::string line = "     ";
  line += message.substr(0, kMaxText);
  line += name.substr(0, kMaxText);
  line += " Not Found!";
  console.SetTextColor(kLightRed);
  if (Stop stop = console.WriteLine(Step::NotFoundLine, line)) {
    return *stop;
  }
  return Ending::Chosen();
}

}  // namespace dropfix
