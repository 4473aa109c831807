// Turns the bytes a terminal sends into PC key codes (scan code in the high
// byte, character in the low byte, exactly as the PC keyboard service gives
// them). Pure: it is fed bytes and the time they arrived, does no I/O, and
// knows the terminal only through the configuration it is built with.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textwin/terminal/input/esc_delay.h"
#include "textwin/terminal/input/locale_text.h"

namespace textwin::platform {

// Families of terminals whose key strings the decoder knows by heart.
enum class TerminalFamily { xterm, tmux, screen, linux_console, rxvt, other };

// The family that a TERM value names ("xterm-256color" is xterm-like,
// "tmux-256color" tmux, "screen.xterm-256color" screen, "linux", "rxvt-unicode").
// mlterm and st (stterm) count as rxvt: their application keypad is rxvt's.
TerminalFamily family_of(std::string_view term);
// The same for getenv("TERM"), which may be null (unset: other).
TerminalFamily family_of(const char* term);

// The terminfo capabilities whose strings the decoder takes, for the back end
// to ask tigetstr() for (those it finds go into terminfo_keys by name):
//   kcub1 kcuf1 kcuu1 kcud1 khome kend kpp knp kich1 kdch1 kf1..kf12
//   kcbt kbs kent kb2 kLFT5 kRIT5 kUP5 kDN5 kHOM5 kEND5 kPRV5 kNXT5 kIC5 kDC5
//   kpDOT kpZRO kpADD kpSUB kpMUL kpDIV kcbt2 kDC kIC
// Strings other than escape sequences are ignored, except kbs ("\x08" or
// "\x7f"), which says which of the two bytes is Backspace where the
// terminal's erase character does not.
std::span<const char* const> terminfo_key_names();

namespace keys {
struct SequenceTable;
struct Stroke;
}  // namespace keys

struct KeyDecoderConfig {
  TerminalFamily family = TerminalFamily::xterm;
  // terminfo key capabilities as the terminal's entry gives them, by name:
  // {"kcub1", "\x1bOD"}, {"kbs", "\x7f"}, {"kLFT5", "\x1b[1;5D"}, ...
  // They win over the common CSI and SS3 forms, but not over the strings
  // that the family itself defines (its application keypad). Names outside
  // terminfo_key_names() are ignored.
  std::vector<std::pair<std::string, std::string>> terminfo_keys;
  // How long a lone Esc (or any unfinished sequence or character) waits for
  // its next byte, counted from the last byte that came (ESCDELAY).
  int esc_delay_ms = kDefaultEscDelayMs;
  // The terminal's erase character (termios VERASE, as `stty erase` shows
  // it): what the keyboard sends for Backspace when it is 0x08 or 0x7F, and
  // then the other of the two is Ctrl-Backspace. 0 when unset: terminfo's
  // kbs decides.
  char erase = 0;
  // What the terminal sends before and after pasted text once bracketed
  // paste is on (terminfo's PS and PE). Between them every byte is text:
  // printable characters arrive as keys marked as pasted, and line ends,
  // tabs, Esc and the other control characters are dropped, so that a
  // paste never moves, accepts or leaves anything. A paste has no wait:
  // the decoder holds its bytes until its end comes.
  std::string paste_start = "\x1b[200~";
  std::string paste_end = "\x1b[201~";
  // Whether a line feed is Enter, not Ctrl-Enter: alacritty's keypad Enter
  // sends it (and its Ctrl-Enter sends CR, as Enter).
  bool line_feed_is_enter = false;
  // Whether the terminal is known to be PuTTY (by its TERM) from the start,
  // as its answer to DA2 would say.
  bool putty = false;
  // The encoding of characters beyond ASCII: null for UTF-8, else the
  // locale whose encoding the terminal sends.
  std::shared_ptr<const LocaleText> locale = nullptr;
};

// What the terminal answered to the back end's capability queries.
struct TerminalReplies {
  bool kitty_keyboard = false;      // CSI ? flags u: the kitty keyboard protocol is there
  bool primary_attributes = false;  // DA1 (CSI ? ... c): every earlier query has been answered
  // DA2 (CSI > ... c): the parameters, which name some terminals (PuTTY's
  // are 0;136;0); empty until it is answered.
  std::string secondary_attributes;
};

// One decoded key: its PC code, and whether it came in a paste (text the
// terminal pasted between its paste brackets) rather than from the keyboard.
struct Keystroke {
  std::uint16_t code = 0;
  // 0 for a key typed; else the number of the paste it belongs to, counted
  // from 1 in the order the pastes came, so that each paste can be told
  // from the next one.
  std::uint32_t paste = 0;
  friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

class KeyDecoder {
 public:
  explicit KeyDecoder(KeyDecoderConfig config);

  // Bytes as read from the terminal at now_ms (a monotonic clock in ms).
  // console_shift is the Linux console's shift state at that moment
  // (TIOCLINUX subcode 6: bit 0 Shift, bit 2 Ctrl, bit 3 Alt); 0 elsewhere.
  // Bytes held back whose wait ran out before now_ms are settled first, so
  // a late byte is never taken as the rest of an earlier Esc.
  void feed(std::string_view bytes, std::int64_t now_ms, std::uint8_t console_shift = 0);
  // Settles bytes held back to see whether a sequence follows (a lone Esc)
  // once their wait has run out.
  void advance(std::int64_t now_ms);
  // When advance() must be called next (same clock), or nothing when no
  // byte is held back or only the end of a paste is being waited for.
  std::optional<std::int64_t> deadline() const;
  // The terminal driver has thrown away the input not yet read (as it does
  // when the terminal is given back at a stop): a sequence or a paste under
  // way will never be finished.
  void input_discarded();
  // The next decoded key, in the order typed.
  std::optional<Keystroke> next();

  const TerminalReplies& replies() const { return replies_; }

 private:
  struct Step;
  void decode(bool settle);
  Step decode_one(std::string_view bytes, bool settle);
  Step decode_escape(std::string_view bytes, bool settle);
  Step decode_byte(char byte) const;
  Step decode_character(std::string_view bytes, bool settle) const;
  Step decode_pasted(std::string_view bytes);
  Step decode_mouse(std::string_view bytes, bool settle) const;
  Step decode_csi_o(std::string_view bytes, bool settle);
  std::optional<keys::Stroke> lookup(std::string_view sequence);
  keys::Utf8Char character_at(std::string_view bytes) const;
  std::optional<keys::Stroke> interpret(std::string_view sequence);
  void on_secondary_attributes(std::string_view params);
  void settle_overdue(std::int64_t now_ms);
  void emit(const Step& step);

  KeyDecoderConfig config_;
  // Bytes that may be the start of a longer sequence; they wait until the
  // rest arrives or esc_delay_ms after the last of them arrived.
  std::string pending_;
  std::int64_t pending_since_ = 0;
  std::deque<Keystroke> keys_;
  TerminalReplies replies_;
  std::shared_ptr<const keys::SequenceTable> table_;
  std::uint8_t console_shift_ = 0;  // as given with the bytes being decoded
  bool in_paste_ = false;           // between the paste's start and its end
  std::uint32_t pastes_ = 0;        // pastes begun so far
  // Set while the rest of an over-long CSI or SS3 sequence is being dropped,
  // by the same rules that end one.
  enum class Discard : std::uint8_t { none, csi, ss3 };
  Discard discarding_ = Discard::none;
  bool discard(char byte);
};

// A short name for a key code of the keyboard table ("F10", "Ctrl-Enter",
// "Shift-Tab"), or for a printable character ("'a'", and a code page 437
// character with scan code 0 as UTF-8, "'é'"); empty for any code the
// decoder never gives.
std::string key_name(std::uint16_t code);

}  // namespace textwin::platform
