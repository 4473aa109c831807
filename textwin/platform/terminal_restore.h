// Putting the terminal back on every way out, and taking it over again after
// a stop. The bytes that undo the program's modes and the terminal settings
// it found are prepared in advance, so that a signal handler only has to
// write() them and call tcsetattr(), both safe in a handler, before it
// re-raises the signal with its default action. One terminal at a time.
//
// Job control: a stop signal (Ctrl-Z's SIGTSTP, SIGTTIN, SIGTTOU) puts the
// terminal back as on any way out, then stops the program; once it is
// continued in the foreground, the program's settings are switched on again
// and the main loop is woken (kWakeContinued) to send its modes and redraw.
// Continued in the background, it leaves the terminal alone until `fg`.
#pragma once

#include <termios.h>

#include <string_view>

namespace textwin::platform {

// Arms the restore for these settings of standard input (saved: as found;
// raw: the program's own) and these bytes for standard output, and catches
// the signals that end a program (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT and the
// crashes: SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL...), those that stop it
// and SIGCONT. The caller has switched, or is about to switch, the terminal
// to raw.
void arm_restore(const termios& saved, const termios& raw, std::string_view bytes);

// Replaces the bytes, as when a mode was switched on that must be undone.
// The handlers always see either the old or the new bytes, whole.
// ends_with_query: the bytes end with a DA1 query to a terminal known to
// answer it; the restore waits for the answer (a second at most) and drops
// it with everything the terminal sent before it.
void set_restore_bytes(std::string_view bytes, bool ends_with_query = false);

// Whether the terminal still owes the answer to a query (DA1, which ends
// with 'c'): a handler then waits for it a little and drops it, so that it
// does not reach the shell.
void set_reply_pending(bool pending);

// Whether the program's settings and modes are on the terminal: from the
// arming until a stop, and again once continued in the foreground. While
// not, the program must write nothing to the terminal.
bool terminal_owned();

// The normal way out: writes the bytes, puts the settings back (discarding
// unread input) and hands the signals back to their earlier handlers. After
// a stop that was never followed by `fg` there is nothing left to put back.
void restore_and_disarm();

}  // namespace textwin::platform
