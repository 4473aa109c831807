// End-to-end test harness: runs a program in a pseudo-terminal and reads its
// screen back through a real terminal emulator (libvterm).
//
// Model: a Session owns one child process whose standard input, output and
// error are the slave side of a pty of rows x cols cells. Everything the
// program writes is kept (the transcript) and fed to libvterm, which keeps
// the cells, the cursor and the terminal's modes; the emulator's answers to
// queries (DA1, cursor position, the kitty keyboard query when asked for)
// go back to the program as a terminal's would. Nothing happens behind the
// test's back: output is read only inside send(), pump() and the wait_*
// calls, and every wait ends on a condition or its timeout, never on a
// fixed sleep. Rows and columns are zero-based, row first.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/pty/keys.h"

namespace pty {

class Emulator;  // libvterm and the modes it does not track (emulator.h)

struct Options {
  std::vector<std::string> argv;  // argv[0] is looked up in PATH
  std::string term = "xterm-256color";
  // The program's environment is the test environment
  // (tests/support/test_environment.h: nothing of the tester's terminal,
  // multiplexer or locale), TERM, LC_ALL, and these settings over them.
  std::vector<std::pair<std::string, std::string>> env;
  // LC_ALL for the program; the emulator decodes UTF-8. Empty: none.
  std::string locale = "C.UTF-8";
  std::string cwd;  // empty: the test's own
  int rows = 25;
  int cols = 80;
  // Answer the kitty keyboard protocol query (CSI ? u) with CSI ? flags u,
  // as a terminal with the protocol does; otherwise it goes unanswered.
  bool kitty_keyboard = false;
  // Whether the terminal has an alternate screen (CSI ? 1049 h); false is
  // GNU screen with altscreen off, or xterm with titeInhibit.
  bool alternate_screen = true;
  // The erase character (`stty erase`) the program finds; 0 leaves the
  // pty's own (^?).
  char erase = 0;
  // Signals the program starts with blocked (a mask survives exec).
  std::vector<int> blocked_signals;
  // The terminal's file description non-blocking (O_NONBLOCK), as another
  // program may leave it: a write to a full terminal then fails with EAGAIN.
  bool nonblocking = false;
};

// A colour as the program asked for it: the terminal's default, a palette
// index (0-7 from SGR 30-37/40-47, 8-15 from 90-97/100-107, any from
// 38;5;n), or RGB (38;2;r;g;b). Bold never changes the index.
struct Colour {
  enum class Kind { terminal_default, palette, rgb };
  Kind kind = Kind::terminal_default;
  std::uint8_t index = 0;
  std::uint8_t red = 0, green = 0, blue = 0;

  static Colour palette_index(std::uint8_t i) { return {Kind::palette, i, 0, 0, 0}; }
  static Colour rgb_value(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {Kind::rgb, 0, r, g, b}; }
  bool operator==(const Colour&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Colour& colour);

struct Cell {
  std::u32string chars;  // the code points; empty for a blank (erased) cell
  int width = 1;         // 2 for a wide glyph, 0 for the cell it covers
  Colour fg, bg;
  bool bold = false, blink = false, reverse = false, underline = false;

  std::string utf8() const;  // the glyph as UTF-8; a blank cell is " "
};

enum class CursorShape { block, underline, bar };
std::ostream& operator<<(std::ostream& out, CursorShape shape);

struct Cursor {
  int row = 0, col = 0;
  bool visible = true;                     // DECTCEM (CSI ? 25 h/l)
  CursorShape shape = CursorShape::block;  // DECSCUSR
  bool blink = true;
};

// Keyboard modes the program has set; what a terminal's key bytes depend on.
struct KeyboardModes {
  bool application_cursor = false;  // DECCKM: arrows, Home and End as SS3
  bool application_keypad = false;  // DECKPAM: keypad full stop as SS3 n
  int modify_other_keys = 0;        // xterm's CSI > 4 ; n m
  // The kitty protocol's flag stacks (CSI > flags u pushes, CSI < n u pops,
  // CSI = flags ; mode u changes the top); as in kitty, the main and the
  // alternate screen keep one each, and the one in use is the active one.
  std::vector<unsigned> kitty_main, kitty_alternate;
  bool alternate_screen = false;  // CSI ? 1049 / 1047 / 47 h and l
  const std::vector<unsigned>& kitty_stack() const { return alternate_screen ? kitty_alternate : kitty_main; }
  unsigned kitty_flags() const { return kitty_stack().empty() ? 0 : kitty_stack().back(); }
  // The Linux console's cursor (CSI ? n c, n = 1 hidden, 2 underline, 8 as
  // terminfo's cvvis); -1 until the program sets it.
  int linux_cursor = -1;
  // xterm's "meta sends escape" (CSI ? 1036 h/l, saved and put back by
  // CSI ? 1036 s and r); off at the start, as in xterm.
  bool meta_sends_escape = false;
  // Bracketed paste (CSI ? 2004 h/l), mouse reporting (CSI ? 1000 h/l) and
  // its SGR form (CSI ? 1006 h/l); all off at the start.
  bool bracketed_paste = false;
  bool mouse_reporting = false;
  bool mouse_sgr = false;
};

// The terminal settings in the form `stty -g` prints (GNU coreutils), so a
// test compares them before and after a program and a failure shows both.
std::string stty_settings_of(int tty_fd);

class Session {
 public:
  static constexpr std::chrono::milliseconds default_timeout{10000};

  // Starts the program; nullptr and the reason in *error when the pty or the
  // process cannot be made, or the program cannot be executed.
  static std::unique_ptr<Session> start(const Options& options, std::string* error = nullptr);
  // A running program is hung up (as a closed terminal window does), then
  // killed if it has not gone within a second.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // --- Input, as typed at the terminal; false once the program is gone.
  bool send(std::string_view bytes);
  // Text pasted, as a terminal sends it: between the brackets of bracketed
  // paste while the program has it on, else as it stands.
  bool paste(std::string_view text);
  // TIOCSWINSZ on the pty; the kernel signals SIGWINCH to the program.
  bool resize(int rows, int cols);
  bool signal(int signal_number);
  // To the terminal's foreground process group: the job a shell in the
  // session runs (kill -TSTP to a program started from the shell).
  bool signal_foreground(int signal_number);
  // Closes the master side, as a terminal window that goes away does: the
  // kernel hangs up the terminal, and reading it gives end of file or EIO.
  void hang_up();
  // While held, the program's output stays in the pty, which fills up, so
  // that the program's writes have to wait; released, it is read again.
  void hold_output(bool hold);
  // While held, the emulator's answers to queries wait here, as on a slow
  // link; released, they go to the program ahead of what is sent later.
  void hold_replies(bool hold);

  // --- Waiting: true as soon as the condition holds; false on timeout or
  // when the program has ended and the condition still does not hold.
  bool wait_until(const std::function<bool(const Session&)>& condition,
                  std::chrono::milliseconds timeout = default_timeout);
  bool wait_for_text(std::string_view text, std::chrono::milliseconds timeout = default_timeout);
  bool wait_exit(std::chrono::milliseconds timeout = default_timeout);
  // wait_until for a condition on something besides the terminal (a file,
  // /proc), which no event announces: it is also looked at every few
  // milliseconds.
  bool wait_polling(const std::function<bool(const Session&)>& condition,
                    std::chrono::milliseconds timeout = default_timeout);
  // True once the program has written nothing for `quiet` (for counting the
  // bytes of one update, not for synchronising).
  bool wait_quiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout = default_timeout);
  // Reads what is there without waiting.
  void pump();

  // --- The screen as the emulator shows it.
  int rows() const;
  int cols() const;
  Cell cell(int row, int col) const;
  std::string row_text(int row) const;                // UTF-8, blanks as spaces, full width
  std::string screen_text() const;                    // every row, right-trimmed, '\n' after each
  bool screen_contains(std::string_view text) const;  // within one row
  Cursor cursor() const;
  bool alt_screen() const;
  int bells() const;
  KeyboardModes keyboard_modes() const;
  // On a Linux TERM: palette resets (ESC ] R) and sets (ESC ] P nrrggbb),
  // which the console consumes and libvterm never sees.
  int linux_palette_changes() const;

  // --- Output: every byte the program wrote, in order.
  std::size_t bytes_written() const { return transcript_.size(); }
  std::string_view output(std::size_t from = 0) const;

  // --- The process.
  pid_t pid() const { return pid_; }
  bool running() const { return !finished_; }  // false once reaped and drained
  std::optional<int> exit_code() const;        // when it called exit
  std::optional<int> exit_signal() const;      // when a signal ended it

  // --- Terminal settings (stty -g form), as the program sees its terminal.
  const std::string& stty_at_start() const { return stty_at_start_; }
  std::string stty_now() const;

 private:
  Session(int master, pid_t pid, int pidfd, const Options& options);
  void read_available();
  // Waits for output, room for input or the program's end, until deadline.
  void wait_for_event(std::chrono::steady_clock::time_point deadline);
  void flush_input();
  void feed(std::string_view bytes);
  void reap();
  void update_finished();
  void close_master();

  int master_ = -1;
  pid_t pid_ = -1;
  int pidfd_ = -1;
  std::unique_ptr<Emulator> emulator_;
  std::string transcript_;
  std::string pending_input_;  // typed or answered, not yet taken by the pty
  std::string held_replies_;   // answered while replies are held
  std::string stty_at_start_;
  std::optional<int> wait_status_;
  bool master_eof_ = false;
  bool finished_ = false;
  bool holding_ = false;
  bool holding_replies_ = false;
  bool polling_ = false;
  std::chrono::steady_clock::time_point reaped_at_;
};

}  // namespace pty
