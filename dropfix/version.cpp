#include "dropfix/version.h"

namespace dropfix {

std::string_view VersionLine() { return "Dropfix " SKIMMER_VERSION; }

Ending ShowVersion(Console& console) {
  if (Stop stop = console.WriteLine(Step::VersionLine, VersionLine())) {
    return *stop;
  }
  return Ending::Chosen();
}

}  // namespace dropfix
