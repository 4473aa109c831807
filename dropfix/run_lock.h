// One Dropfix run at a time in a directory: a conversion or a regeneration
// holds the directory's lock for its whole course, and that of the directory
// of the file ExitInfo.BBS links to (dosfiles/files_lock.h), so that two
// runs started at once (a batch file run twice, two nodes sharing a
// directory or linking to one drop file) take their turns instead of both
// reading the files before either has written them. Once it holds them, the
// run removes what killed runs left unfinished there. A second run waits for the first,
// for at most kLockWait; one that cannot get the lock in that time halts at
// a step of its own with code 5, every file as it was. Where the file system
// gives no such lock, the run goes on without one.
#pragma once

#include <chrono>

#include "dosfiles/files_lock.h"
#include "dropfix/console.h"
#include "dropfix/ending.h"

namespace dropfix {

// A run takes a few milliseconds; one that holds the lock this long is
// stuck (stopped, or on a hung disk), and a batch file must not wait for it
// for ever.
inline constexpr std::chrono::seconds kLockWait{5};

// Takes the lock into `lock`, or ends the run: halted at LockDirectory with
// code 5 when the wait runs out, "^C" when the break key ends the wait.
Stop LockTheDirectory(Console& console, dosfiles::FilesLock& lock);

}  // namespace dropfix
