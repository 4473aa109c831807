// The failure of a save in words, with the system's reason where there is
// one.
#include "setup/save_result.h"

#include <cstring>

namespace skimcfg {

std::string SaveResult::message() const {
  if (!unread.empty()) {
    return "SKIMCFG: " + file_name + " not saved: it could not be read (" + unread + ")";
  }
  std::string why;
  switch (failure) {
    case SaveFailure::none: return "SKIMCFG: " + file_name + " saved";
    case SaveFailure::inspect: why = "cannot examine it"; break;
    case SaveFailure::not_a_file: why = "it is not a file"; break;
    case SaveFailure::read_only_file: why = "it is read-only"; break;
    case SaveFailure::read_only_directory: why = "the directory is read-only"; break;
    case SaveFailure::not_writable: why = "you may not write it"; break;
    case SaveFailure::foreign_link: why = "it is a link that belongs to another user"; break;
    case SaveFailure::dangling_link: why = "it is a link to a file that does not exist"; break;
    case SaveFailure::link_loop: why = "it is a chain of links too long to follow"; break;
    case SaveFailure::create: why = "cannot create a new file beside it"; break;
    case SaveFailure::write: why = "cannot write the new file"; break;
    case SaveFailure::sync: why = "cannot flush the new file to disk"; break;
    case SaveFailure::rename: why = "cannot put the new file in its place"; break;
    case SaveFailure::open_in_place: why = "cannot write it in place"; break;
    case SaveFailure::attributes: why = "cannot give the new file the old one's permissions"; break;
    case SaveFailure::locked: why = "another program kept its directory locked"; break;
    case SaveFailure::in_use: why = "another program holds it open"; break;
  }
  if (error != 0) {
    why += ": ";
    why += std::strerror(error);
  }
  return "SKIMCFG: " + file_name + " not saved: " + why;
}

}  // namespace skimcfg
