// What the signal handlers leave for the terminal back end's main loop:
// reasons to look at the terminal again (it was resized; the program was
// continued after a stop), kept as flags and announced by a byte on a
// non-blocking pipe that the loop polls beside the terminal. Without the
// pipe the flags are still seen when the signal interrupts the poll, or at
// the next key at the latest.
#pragma once

namespace textwin::platform {

inline constexpr int kWakeResized = 1;
inline constexpr int kWakeContinued = 2;

// Makes the pipe; false when it cannot be made (the flags work without it).
bool open_wake();
void close_wake();
// The pipe's end to poll for reading; -1 without the pipe.
int wake_fd();
// Safe in a signal handler: notes the reason and writes a byte.
void wake(int reason);
// Whether a reason has been noted since the last take_wake (no system call).
bool wake_pending();
// The reasons noted since the last call (0: none), the pipe emptied.
int take_wake();

}  // namespace textwin::platform
