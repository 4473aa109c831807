#include "dropfix/dos_error.h"

#include <cerrno>

namespace dropfix {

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

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

std::uint8_t CodeForFlush(int error) {
  if (IsDiskFull(error) || error == EIO) {
    return kShortWrite;
  }
  return CodeForAccess(error);
}

}  // namespace dropfix
