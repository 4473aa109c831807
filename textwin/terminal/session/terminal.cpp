// The terminal back end: taking the terminal over, drawing, reading keys,
// the clock, and giving the terminal back.
#include "textwin/terminal/session/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

#include "dosfiles/environment.h"
#include "textwin/platform/canvas_view.h"
#include "textwin/platform/key_codes.h"
#include "textwin/platform/named_keys.h"
#include "textwin/platform/pc_clock.h"
#include "textwin/terminal/entry/built_in_entry.h"
#include "textwin/terminal/entry/terminal_quirks.h"
#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/input/key_decoder.h"
#include "textwin/terminal/input/paste_cut.h"
#include "textwin/terminal/output/screen_encoder.h"
#include "textwin/terminal/session/clock.h"
#include "textwin/terminal/session/key_decoder_setup.h"
#include "textwin/terminal/session/terminal_modes.h"
#include "textwin/terminal/session/terminal_restore.h"
#include "textwin/terminal/session/terminal_size.h"
#include "textwin/terminal/session/terminal_wake.h"

namespace textwin::platform {

namespace {

// TIOCLINUX subcode that reads the console's shift state.
constexpr char kConsoleShiftState = 6;
// How often a program running in the background looks whether it is in the
// foreground again (terminal_restore.h: no signal may say so).
constexpr int kForegroundLookMs = 100;

// Ctrl-L, the key that draws the whole screen again in every full-screen
// program: the back end's own, as Ctrl-C and Ctrl-Z are the driver's.
constexpr std::uint16_t kRepaintKey = 0x260C;

extern "C" void on_window_change(int) { wake(kWakeResized); }

// Every frame's bytes go out whole, however long the terminal takes: a
// terminal left non-blocking by another program answers EAGAIN while its
// buffer is full, and then the write waits for room instead of spinning.
// (The restore's writer, in a signal handler, gives up instead.)
void write_all_waiting(std::string_view bytes) {
  // A stop may come in the middle: continued in the background, the rest
  // is not the shell's to see (the take-over draws everything again).
  while (!bytes.empty() && terminal_owned()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd fd{STDOUT_FILENO, POLLOUT, 0};
      ::poll(&fd, 1, -1);
      continue;
    }
    if (n <= 0) {
      return;  // the terminal has gone away
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Raw input, except that the terminal still turns Ctrl-C into SIGINT and
// Ctrl-Z into SIGTSTP, as in every full-screen program.
termios raw_settings(const termios& saved) {
  termios raw = saved;
  // CR stays CR and LF stays LF (Enter and Ctrl-Enter differ by them);
  // Ctrl-S and Ctrl-Q are keys, not flow control; all eight bits arrive.
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP | INPCK);
  // Byte by byte, no echo, Ctrl-V and Ctrl-O are keys. ISIG stays on.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  // Bytes go out as terminfo gives them: no LF to CR LF, which would break
  // a cursor address that happens to contain the byte 10.
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // Ctrl-\ is a key (0x2B1C): the quit character would end the program
  // without a word, and with a core file.
  raw.c_cc[VQUIT] = _POSIX_VDISABLE;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// tcsetattr succeeds when any one of the changes took: whether the ones the
// program cannot do without did is read back.
bool raw_in_effect() {
  termios now{};
  if (::tcgetattr(STDIN_FILENO, &now) != 0) {
    return false;
  }
  return (now.c_lflag & (ICANON | ECHO)) == 0 && (now.c_oflag & OPOST) == 0 && now.c_cc[VMIN] == 1;
}

// The PC code of the Ctrl-letter key that sends the terminal driver's
// control character c (Ctrl-C for 0x03), if c is one.
std::optional<std::uint16_t> ctrl_letter_code(cc_t c, tcflag_t lflag) {
  if ((lflag & ISIG) == 0 || c < 1 || c > 26) {
    return std::nullopt;
  }
  return keys::pc_code(keys::text(static_cast<char32_t>(U'a' + c - 1), keys::kCtrl));
}

char erase_character(const termios& settings) {
  const cc_t erase = settings.c_cc[VERASE];
  return erase == _POSIX_VDISABLE ? '\0' : static_cast<char>(erase);
}

}  // namespace

struct Terminal::State {
  State(TermInfo terminfo, std::string_view term, const termios& found)
      : info(std::move(terminfo)),
        family(family_of(term)),
        meta_sends_escape(has_meta_sends_escape(term)),
        modify_other_keys_taken(family != TerminalFamily::linux_console && takes_modify_other_keys(term)),
        asks_who(asks_who_it_is(term)),
        input(input_modes_for(term, info.input)),
        saved(found),
        raw(raw_settings(found)),
        encoder(info.output),
        decoder(
            decoder_config_for(info, term, erase_character(found), esc_delay_from(std::getenv("ESCDELAY")))),
        break_key(ctrl_letter_code(found.c_cc[VINTR], found.c_lflag)),
        suspend_key(ctrl_letter_code(found.c_cc[VSUSP], found.c_lflag)) {}

  TermInfo info;
  TerminalFamily family;
  bool meta_sends_escape;
  bool modify_other_keys_taken;
  bool asks_who;
  InputModes input;
  termios saved;
  termios raw;
  ScreenEncoder encoder;
  KeyDecoder decoder;
  // The keys that the driver turns into SIGINT and SIGTSTP, for when a key
  // mode sends them as sequences that the driver does not know.
  std::optional<std::uint16_t> break_key, suspend_key;
  struct sigaction previous_winch {};
  bool kitty_pushed = false;
  bool modify_other_keys = false;
  CanvasView view;
  PasteCut paste_cut;
  std::optional<Area> edited_field;  // as the form reader told it
  bool last_pasted = false;          // the key handed out last came in a paste
  std::string out;
  // Bytes that go out with the next write: the modes, the queries and the
  // clear of a take-over go with the first frame, in one write.
  std::string held;
  // What was assumed of a terminal that terminfo does not know, if anything.
  std::string assumption;

  bool console() const { return family == TerminalFamily::linux_console; }
  TerminalModes modes() const {
    return {console(), kitty_pushed, meta_sends_escape, modify_other_keys, input, asks_who};
  }
  // The way out, prepared for the signal handlers. Where the terminal
  // reports the mouse or pastes, it ends with a DA1 query where the
  // terminal answers one (terminal_restore.h): its answer shows that the
  // terminal has switched them off, and a report or a paste sent before
  // then is dropped with it.
  void update_restore() const { set_restore_bytes(leave_bytes(info, modes()), input.any()); }
  bool start();
  void send_modes_and_redraw();
  bool on_wake();
  void resized();
  void repaint();
  bool passes_notice(std::uint16_t key) const;
  void draw(const Platform& screen);
  void send(std::string_view bytes);
  bool read_input();
  void wait_for_foreground();
  std::string_view note_replies();
  bool act_as_driver(std::uint16_t key) const;
  [[noreturn]] void end_as_hangup();
  void stop();
};

// False, with nothing written and nothing left changed, when the terminal
// cannot be switched to raw mode.
bool Terminal::State::start() {
  open_wake();  // without it a resize or a continue is seen at the next key
  struct sigaction action {};
  action.sa_handler = on_window_change;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGWINCH, &action, &previous_winch);
  // Armed before the switch, with nothing to write yet, so that no signal
  // finds the terminal raw and no restore in place.
  arm_restore(saved, raw, {});
  // TCSANOW: keys typed ahead of the start stay to be read.
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0 || !raw_in_effect()) {
    restore_and_disarm();
    ::sigaction(SIGWINCH, &previous_winch, nullptr);
    close_wake();
    return false;
  }
  update_restore();
  send_modes_and_redraw();
  return true;
}

// The modes on and the screen cleared and drawn from scratch: at the start,
// and after a stop once the program is in the foreground again (the stop
// has switched the modes off and dropped a query's answer still owed). The
// bytes go out with the next frame.
void Terminal::State::send_modes_and_redraw() {
  const std::string queries = start_query() == StartQuery::answered ? std::string() : query_bytes(modes());
  if (!queries.empty()) {
    start_query_held();
  }
  held = enter_bytes(info, modes()) + (kitty_pushed ? std::string(kKittyPush) : "") + queries;
  resized();
}

// Acts on what the signal handlers noted; true when the screen must be
// presented again.
bool Terminal::State::on_wake() {
  const int reasons = take_wake();
  if (reasons & kWakeContinued) {
    decoder.input_discarded();  // the stop flushed what the terminal had sent
    send_modes_and_redraw();
  } else if (reasons & kWakeResized) {
    resized();
  }
  return reasons != 0;
}

// On the notice the screen cannot be seen, so that a key typed there would
// change what nobody sees: only the keys that end the program's screen
// (Esc, and F10, which saves what was seen) get through. Ctrl-C is the
// terminal driver's, as everywhere.
bool Terminal::State::passes_notice(std::uint16_t key) const {
  return !view.too_small() || key == kKeyEsc || key == kKeyF10;
}

// Takes the new size from the terminal driver and clears the terminal: too
// small, the notice is all it shows until it grows; else the next present
// draws the view on the cleared screen, the margins in the terminal's own
// colours.
void Terminal::State::resized() {
  if (!terminal_owned()) {
    return;  // stopped: send_modes_and_redraw() comes first
  }
  winsize size{};
  int rows = kScreenRows;
  int cols = kScreenCols;
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows = size.ws_row;
    cols = size.ws_col;
  }
  const SizeChange change = fit_to_size(info, view, encoder, rows, cols);
  held += change.before_frame;
  if (!change.now.empty()) {
    send(change.now);
  }
}

// Something else wrote to the terminal (a wall message, the kernel on the
// console, a line that dropped bytes): nothing of what the encoder believes
// the terminal shows is to be trusted. The terminal is reset to its own
// attributes and cleared, and the next present draws every cell.
void Terminal::State::repaint() { resized(); }

void Terminal::State::draw(const Platform& screen) {
  if (view.too_small() || !terminal_owned()) {
    return;
  }
  out.clear();
  encoder.encode(view.frame(screen.cells, screen.cursor), out);
  if (!out.empty() || !held.empty()) {
    send(out);
  }
}

// What is held goes first; the restore waits for the answer to queries
// from when they go out. Nothing goes out while the terminal is not the
// program's (a bell in the background).
void Terminal::State::send(std::string_view bytes) {
  if (!terminal_owned()) {
    return;
  }
  start_query_sent();
  held += bytes;
  write_all_waiting(held);
  held.clear();
}

// Reads what the terminal sent and feeds it to the decoder; false when the
// terminal is gone (end of file or a read error such as after a hangup).
// The bytes may hold the answer to the start's queries, which the restore
// counts as owed until note_replies() has taken note of it: the signals
// that end the program are held back from the read until then, so that the
// restore does not wait for an answer already read. (A stop in between
// waits that second for it, and the note is taken once continued.)
bool Terminal::State::read_input() {
  std::string_view key_mode;
  {
    const EndingSignalsDeferred deferral;
    char bytes[256];
    const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      return true;
    }
    if (n <= 0) {
      return false;
    }
    char shift = kConsoleShiftState;
    std::uint8_t console_shift = 0;
    if (console() && ::ioctl(STDIN_FILENO, TIOCLINUX, &shift) == 0) {
      console_shift = static_cast<std::uint8_t>(shift);
    }
    decoder.feed(std::string_view(bytes, static_cast<std::size_t>(n)), monotonic_ms(), console_shift);
    key_mode = note_replies();
  }
  if (!key_mode.empty()) {
    send(key_mode);
  }
  return true;
}

// Running in the background: the keys are the shell's, so the terminal is
// neither read nor polled for them, only for its end (a hangup shows even
// unasked); the wait ends on a signal's wake or after a moment, and the
// terminal is taken back once the program is in the foreground.
void Terminal::State::wait_for_foreground() {
  pollfd fds[2] = {{STDIN_FILENO, 0, 0}, {wake_fd(), POLLIN, 0}};
  const int ready = ::poll(fds, fds[1].fd >= 0 ? 2 : 1, kForegroundLookMs);
  if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    end_as_hangup();
  }
  resume_if_foreground();
}

// Once DA1 shows that the terminal has answered (or ignored) the kitty query
// before it: the kitty protocol where it answered it, else modifyOtherKeys
// where the terminal takes it. The restore learns of a mode before it goes
// out (the bytes returned), so that no signal in between leaves it on.
std::string_view Terminal::State::note_replies() {
  const StartQuery query = start_query();
  if (query == StartQuery::not_asked || query == StartQuery::answered ||
      !decoder.replies().primary_attributes) {
    return {};
  }
  start_query_answered();
  if (decoder.replies().kitty_keyboard) {
    kitty_pushed = true;
  } else if (modify_other_keys_taken) {
    modify_other_keys = true;
  }
  update_restore();
  if (kitty_pushed) {
    return kKittyPush;
  }
  return modify_other_keys ? kModifyOtherKeysOn : std::string_view();
}

// Under a key mode that sends Ctrl-C and Ctrl-Z as sequences (the kitty
// protocol's CSI 99;5u), the terminal driver never sees them: the back end
// does what the driver would have done. Where the driver does see them, the
// keys never arrive here.
bool Terminal::State::act_as_driver(std::uint16_t key) const {
  if (key == break_key) {
    ::kill(0, SIGINT);  // the restore runs in the handler; the program ends
    return true;
  }
  if (key == suspend_key) {
    ::kill(0, SIGTSTP);  // back here once continued
    return true;
  }
  return false;
}

// Nothing can be read from the terminal any more (the line hung up, the
// pty's other side closed), and a hangup signal may not have come or may be
// blocked: the program ends as a hangup ends it.
void Terminal::State::end_as_hangup() {
  restore_and_disarm();  // whatever can still be put back
  struct sigaction hangup {};
  hangup.sa_handler = SIG_DFL;
  sigemptyset(&hangup.sa_mask);
  ::sigaction(SIGHUP, &hangup, nullptr);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, SIGHUP);
  ::sigprocmask(SIG_UNBLOCK, &just, nullptr);
  ::raise(SIGHUP);
  ::_exit(128 + SIGHUP);
}

// An answer to the queries still owed is waited for and dropped by the
// restore itself, on this way out as on every other.
void Terminal::State::stop() {
  restore_and_disarm();
  ::sigaction(SIGWINCH, &previous_winch, nullptr);
  close_wake();
}

std::unique_ptr<Terminal> Terminal::open(std::string& why) {
  if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
    why = "standard input and output must be a terminal";
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    why = term == nullptr ? "TERM is not set, so the terminal is unknown"
                          : "TERM is empty, so the terminal is unknown";
    return nullptr;
  }
  TermInfo info;
  const bool utf8 =
      dosfiles::locale_is_utf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
  std::string note;
  if (!load_description(term, utf8, info, why, note)) {
    return nullptr;
  }
  info.output.colours = colours_to_use(info.output.colours, std::getenv("NO_COLOR"));
  fit_to_surroundings(info, term, std::getenv("TMUX"), std::getenv("STY"));
  termios saved{};
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) {
    why = "the terminal's settings cannot be read";
    return nullptr;
  }
  auto state = std::make_unique<State>(std::move(info), term, saved);
  state->assumption = std::move(note);
  if (!state->start()) {
    why = "the terminal cannot be switched to raw mode";
    return nullptr;
  }
  return std::unique_ptr<Terminal>(new Terminal(std::move(state)));
}

Terminal::Terminal(std::unique_ptr<State> state) : state_(std::move(state)) {}

Terminal::~Terminal() {
  if (&current() == this) {
    uninstall();
  }
  present();
  state_->stop();
}

void Terminal::present() { state_->draw(*this); }

void Terminal::set_active_area(const Area& area) { state_->view.set_active_area(area); }

void Terminal::set_edited_field(const std::optional<Area>& field) { state_->edited_field = field; }

std::uint32_t Terminal::ticks() { return ticks_at(us_since_local_midnight()); }

void Terminal::wait_for_tick() {
  present();
  const std::uint32_t start = ticks();
  for (;;) {
    // The tick and the time to the next from one reading of the clock: read
    // apart, a tick that ends between them would be slept through.
    const std::int64_t now = us_since_local_midnight();
    if (ticks_at(now) != start) {
      break;
    }
    const std::int64_t us = us_to_next_tick(now);
    const timespec wait{static_cast<time_t>(us / 1'000'000), static_cast<long>(us % 1'000'000) * 1000};
    pollfd fd{wake_fd(), POLLIN, 0};
    ::ppoll(&fd, fd.fd >= 0 ? 1 : 0, &wait, nullptr);
    if (!terminal_owned()) {
      resume_if_foreground();
    }
    if (state_->on_wake()) {
      present();
    }
  }
}

void Terminal::stdout_char(char ch) {
  if (ch == '\a') {
    state_->send(state_->info.bel.empty() ? std::string("\a") : state_->info.bel);
  }
}

bool Terminal::last_key_pasted() const { return state_->last_pasted; }

const std::string& Terminal::assumption() const { return state_->assumption; }

std::uint16_t Terminal::next_key() {
  State& s = *state_;
  for (;;) {
    // A signal may have come after the last look (or without a pipe).
    if (wake_pending() && s.on_wake()) {
      present();
    }
    while (const auto key = s.decoder.next()) {
      if (key->paste != 0 && !s.paste_cut.admit(key->paste, s.edited_field, cursor)) {
        continue;
      }
      if (key->code == kRepaintKey) {
        s.repaint();
        present();
        continue;
      }
      if (s.act_as_driver(key->code) || !s.passes_notice(key->code)) {
        continue;
      }
      s.last_pasted = key->paste != 0;
      return key->code;
    }
    if (!terminal_owned()) {
      s.wait_for_foreground();
      continue;
    }
    int timeout = -1;
    if (const auto deadline = s.decoder.deadline()) {
      timeout = static_cast<int>(std::clamp<std::int64_t>(*deadline - monotonic_ms(), 0, 10'000));
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_fd(), POLLIN, 0}};
    const int ready = ::poll(fds, fds[1].fd >= 0 ? 2 : 1, timeout);
    if (ready < 0 && errno != EINTR) {
      s.end_as_hangup();
    }
    if (s.on_wake()) {
      present();
    }
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0 && !s.read_input()) {
      s.end_as_hangup();
    }
    s.decoder.advance(monotonic_ms());
  }
}

}  // namespace textwin::platform
