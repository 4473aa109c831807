// Turns the bytes a terminal sends into PC key codes (scan code in the high
// byte, character in the low byte, exactly as the PC keyboard service gives
// them). Pure: it is fed bytes and the time they arrived, does no I/O, and
// knows the terminal only through the configuration it is built with.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace textwin::platform {

// Families of terminals whose key strings the decoder knows by heart.
enum class TerminalFamily { xterm, tmux, screen, linux_console, rxvt, other };

// The family that a TERM value names ("xterm-256color" is xterm-like,
// "tmux-256color" tmux, "screen.xterm-256color" screen, "linux", "rxvt-unicode").
TerminalFamily family_of(std::string_view term);

struct KeyDecoderConfig {
  TerminalFamily family = TerminalFamily::xterm;
  // terminfo key capabilities as the terminal's entry gives them, by name:
  // {"kcub1", "\x1bOD"}, {"kbs", "\x7f"}, {"kLFT5", "\x1b[1;5D"}, ...
  // They are added to the built-in strings of the family.
  std::vector<std::pair<std::string, std::string>> terminfo_keys;
  // How long a lone Esc waits for the rest of a sequence (ESCDELAY).
  int esc_delay_ms = 35;
};

// What the terminal answered to the back end's capability queries.
struct TerminalReplies {
  bool kitty_keyboard = false;  // CSI ? flags u: the kitty keyboard protocol is there
  bool primary_attributes = false;  // DA1 (CSI ? ... c): every earlier query has been answered
};

class KeyDecoder {
 public:
  explicit KeyDecoder(KeyDecoderConfig config);

  // Bytes as read from the terminal at now_ms (a monotonic clock in ms).
  // console_shift is the Linux console's shift state at that moment
  // (TIOCLINUX subcode 6: bit 0 Shift, bit 2 Ctrl, bit 3 Alt); 0 elsewhere.
  void feed(std::string_view bytes, std::int64_t now_ms, std::uint8_t console_shift = 0);
  // Settles bytes held back to see whether a sequence follows (a lone Esc)
  // once their wait has run out.
  void advance(std::int64_t now_ms);
  // When advance() must be called next (same clock), or nothing when no
  // byte is held back.
  std::optional<std::int64_t> deadline() const;
  // The next decoded key, in the order typed.
  std::optional<std::uint16_t> next();

  const TerminalReplies& replies() const { return replies_; }

 private:
  KeyDecoderConfig config_;
  std::string pending_;
  std::int64_t pending_since_ = 0;
  std::deque<std::uint16_t> keys_;
  TerminalReplies replies_;
};

// A short name for a key code of the keyboard table ("F10", "Ctrl-Enter",
// "Shift-Tab"), or for a printable character ("'a'"); empty for others.
std::string key_name(std::uint16_t code);

}  // namespace textwin::platform
