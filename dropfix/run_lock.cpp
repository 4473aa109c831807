// The directory's lock as a step of the run: waited for within kLockWait,
// and given up at once when the break key is pressed meanwhile.
#include "dropfix/run_lock.h"

#include "dropfix/break_key.h"
#include "dropfix/dos_error.h"

namespace dropfix {

Stop LockTheDirectory(Console& console, dosfiles::FilesLock& lock) {
  switch (lock.wait(kLockWait, [] { return !BreakPending(); })) {
    case dosfiles::WaitOutcome::held:
    case dosfiles::WaitOutcome::unavailable: return std::nullopt;
    case dosfiles::WaitOutcome::timed_out: return Ending::Halted(kAccessDenied, Step::LockDirectory);
    case dosfiles::WaitOutcome::stopped: break;
  }
  return console.PollBreak();
}

}  // namespace dropfix
