// The DOS read-only attribute on Linux: a file, or the current directory,
// with none of its write permission bits set is read-only, for root as well.
// The bits are looked at rather than asking the kernel, since root may write
// anywhere and a sysop's read-only file must stay read-only for root too.
#pragma once

#include <sys/types.h>

namespace dosfiles {

// True when none of the mode's write bits (owner, group, others) is set.
bool is_read_only_mode(mode_t mode);

// The current directory is read-only: no entry may be created, erased or
// renamed in it. False when it cannot be examined; the call that follows
// then fails on its own.
bool current_directory_is_read_only();

}  // namespace dosfiles
