// An existing file opened as a DOS program opens one. Only a regular file
// counts: a directory of the name opens on Linux but not on DOS, and a
// device, pipe or socket is no file of ours; it is looked at before the open,
// so that such a thing is never opened at all, and again once open, in case
// one took the file's place meanwhile. A name that is a link of the user's
// own is opened through; any other link is refused (link_target.h). Opened
// for writing, a read-only file is refused as well, for root too
// (read_only.h): DOS cannot open a read-only file for writing.
#pragma once

#include <string>

namespace dosfiles {

// open(2) of what `name` stands for with `flags` (O_RDONLY, O_RDWR, ...),
// O_NONBLOCK, O_NOCTTY, O_NOFOLLOW and O_CLOEXEC added. -1 with errno set:
// EACCES for whatever the rules above refuse, else the failing call's (a
// link that could not be read gives the error of its reading).
int open_existing(const std::string& name, int flags);

}  // namespace dosfiles
