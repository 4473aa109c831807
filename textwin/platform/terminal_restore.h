// Putting the terminal back on every way out. The bytes that undo the
// program's modes and the terminal settings it found are prepared in
// advance, so that a signal handler only has to write() them and call
// tcsetattr(), both safe in a handler, before it re-raises the signal with its
// default action. One terminal at a time.
#pragma once

#include <termios.h>

#include <string_view>

namespace textwin::platform {

// Arms the restore for these settings of standard input and these bytes for
// standard output, and catches the signals that end a program (Ctrl-C,
// SIGTERM, SIGHUP, SIGQUIT and the crashes: SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
// SIGILL...).
void arm_restore(const termios& saved, std::string_view bytes);

// Replaces the bytes, as when a mode was switched on that must be undone.
// The handlers always see either the old or the new bytes, whole.
void set_restore_bytes(std::string_view bytes);

// Whether the terminal still owes the answer to a query (DA1, which ends
// with 'c'): a handler then waits for it a little and drops it, so that it
// does not reach the shell.
void set_reply_pending(bool pending);

// The normal way out: writes the bytes, puts the settings back (discarding
// unread input) and hands the signals back to their earlier handlers.
void restore_and_disarm();

}  // namespace textwin::platform
