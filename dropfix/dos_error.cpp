// errno values as the DOS error codes that the halting steps report.
#include "dropfix/dos_error.h"

#include <cerrno>

#include "dosfiles/file_io.h"

namespace dropfix {

// Translates errno values and replacement failures into the small set of codes that the steps
// report. CodeForReplace picks by the kind of failure and hands errno on to CodeForAccess or
// CodeForFlush, which itself falls back on CodeForAccess.
std::uint8_t CodeForAccess(int error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    default: return kAccessDenied;
  }
}

bool IsDiskFull(int error) { return dosfiles::is_room_error(error); }

std::uint8_t CodeForFlush(int error) {
  // EIO is caught here because CodeForAccess would turn it into 5 by its default.
  if (IsDiskFull(error) || error == EIO) {
    return kShortWrite;
  }
  return CodeForAccess(error);
}

std::uint8_t CodeForReplace(const dosfiles::ReplaceResult& result) {
  using dosfiles::ReplaceFailure;
  switch (result.failure) {
    case ReplaceFailure::none: return 0;
    case ReplaceFailure::not_a_file:
    case ReplaceFailure::read_only_file:
    case ReplaceFailure::read_only_directory:
    case ReplaceFailure::not_writable:
    case ReplaceFailure::locked:
    case ReplaceFailure::foreign_link:
    case ReplaceFailure::dangling_link:
    case ReplaceFailure::link_loop:
    case ReplaceFailure::in_use: return kAccessDenied;
    case ReplaceFailure::inspect:
    case ReplaceFailure::create:
    case ReplaceFailure::open_in_place: return CodeForAccess(result.error);
    case ReplaceFailure::write: return kShortWrite;
    case ReplaceFailure::attributes:
    case ReplaceFailure::sync:
    case ReplaceFailure::rename: break;
  }
  return CodeForFlush(result.error);
}

}  // namespace dropfix
