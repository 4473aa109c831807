// Two looks at the file, lstat before the open and fstat after it, with the
// same rule; O_NONBLOCK keeps the open from waiting on a pipe that appeared
// between them (a regular file's reads and writes ignore it), O_NOFOLLOW
// from following a link put there meanwhile.
#include "dosfiles/existing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dosfiles/link_target.h"
#include "dosfiles/read_only.h"
#include "dosfiles/system_calls.h"

namespace dosfiles {

namespace {

bool writing(int flags) { return (flags & O_ACCMODE) != O_RDONLY; }

bool may_open(const struct stat& info, int flags) {
  return S_ISREG(info.st_mode) && !(writing(flags) && is_read_only_mode(info.st_mode));
}

int fail(int error) {
  errno = error;
  return -1;
}

}  // namespace

int open_existing(const std::string& name, int flags) {
  const LinkTarget target = follow_links(name);
  if (!target.followed()) {
    return fail(target.refusal == LinkRefusal::inspect ? target.error : EACCES);
  }
  struct stat info {};
  if (sys::lstat(target.path.c_str(), &info) != 0) {
    return -1;
  }
  if (!may_open(info, flags)) {
    return fail(EACCES);
  }
  const int fd = sys::open(target.path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  const int error = sys::fstat(fd, &info) != 0 ? errno : may_open(info, flags) ? 0 : EACCES;
  if (error != 0) {
    sys::close(fd);
    return fail(error);
  }
  return fd;
}

}  // namespace dosfiles
