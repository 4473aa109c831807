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
// Continued in the background, it leaves the terminal alone until `fg`: a
// shell's `fg` continues a stopped job with SIGCONT, but bash's `fg` of a
// job that runs in the background (after `bg`, or a `kill -CONT` from
// outside) sends no signal at all, so the main loop looks for itself
// (resume_if_foreground).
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
// fence: the bytes switch off reports that the terminal may have sent
// already (the mouse, a paste). Where the terminal answers DA1 (it has
// answered the start's query, or that answer is still owed), the restore
// ends with one more DA1 query and drops everything the terminal sends
// before its answer, which comes after the terminal has read the bytes.
void set_restore_bytes(std::string_view bytes, bool fence = false);

// The start's queries (the kitty query, then DA1), kept here alone: the
// restore must wait for an answer still owed and drop it, and the back end
// asks again after a stop that dropped it, and switches its key modes on
// once the answer has come.
enum class StartQuery {
  not_asked,   // nothing asked yet, or nothing to ask (the console has no queries)
  held,        // in the bytes that go out with the next write
  unanswered,  // sent, its answer not yet read: the restore waits for it and drops it
  dropped,     // a stop came before the answer and the restore dropped it: asked again
  answered,    // its answer read: the terminal answers DA1
};
StartQuery start_query();
// The queries are in the bytes held for the next write.
void start_query_held();
// The held bytes go out now: held becomes unanswered, and the time is noted
// (the restore waits for the answer until a second after it).
void start_query_sent();
void start_query_answered();

// While one lives, a signal from outside that ends the program (Ctrl-C,
// SIGTERM, SIGHUP, SIGQUIT) is held back: its handler only notes it (which
// also interrupts a read that waits), and the object's end raises it again,
// so that the restore runs then. The back end keeps one around each read of
// the terminal's input until it has taken note of the answers the input
// held (start_query_answered). A restore in between would still wait for
// the start's answer, which has already been read, and end the program a
// second late. (The signals are not blocked: a Ctrl-C empties the input,
// and a read that waits for it while they are blocked would wait for ever.)
class EndingSignalsDeferred {
 public:
  EndingSignalsDeferred();
  ~EndingSignalsDeferred();
  EndingSignalsDeferred(const EndingSignalsDeferred&) = delete;
  EndingSignalsDeferred& operator=(const EndingSignalsDeferred&) = delete;
};

// Whether the program's settings and modes are on the terminal: from the
// arming until a stop, and again once continued in the foreground. While
// not, the program must write nothing to the terminal.
bool terminal_owned();

// For the main loop while the terminal is not the program's: takes it back
// as after a stop once the program's process group is the terminal's
// foreground group, and wakes the loop (kWakeContinued) to send the modes
// and redraw.
void resume_if_foreground();

// The normal way out: writes the bytes, puts the settings back (discarding
// unread input) and hands the signals back to their earlier handlers. A
// signal from outside that comes meanwhile waits until then. After
// a stop that was never followed by `fg` there is nothing left to put back.
void restore_and_disarm();

}  // namespace textwin::platform
