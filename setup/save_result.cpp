// The failure of a save in words, with the system's reason where there is
// one.
#include "setup/save_result.h"

#include <cstring>

namespace skimcfg {

std::string SaveResult::message() const {
  std::string why;
  switch (failure) {
    case SaveFailure::none: return "SKIMCFG: " + file_name + " saved";
    case SaveFailure::inspect: why = "cannot examine it"; break;
    case SaveFailure::not_a_file: why = "it is not a file"; break;
    case SaveFailure::read_only_file: why = "it is read-only"; break;
    case SaveFailure::read_only_directory: why = "the directory is read-only"; break;
    case SaveFailure::create: why = "cannot create a new file beside it"; break;
    case SaveFailure::write: why = "cannot write the new file"; break;
    case SaveFailure::sync: why = "cannot flush the new file to disk"; break;
    case SaveFailure::rename: why = "cannot put the new file in its place"; break;
  }
  if (error != 0) {
    why += ": ";
    why += std::strerror(error);
  }
  return "SKIMCFG: " + file_name + " not saved: " + why;
}

}  // namespace skimcfg
