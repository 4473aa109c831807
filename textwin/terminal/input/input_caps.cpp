// Which input modes a terminal has, from its entry or its name: bracketed
// paste where terminfo has BE or the name is one known to take it, mouse
// reporting where terminfo has XM or kmous or the name says so; neither on
// the Linux console. And the bytes that switch them on and off.
#include "textwin/terminal/input/input_caps.h"

#include <array>

#include "dosfiles/assumed_terminal.h"

namespace textwin::platform {

namespace {

constexpr std::string_view kPasteOn = "\x1b[?2004h";
constexpr std::string_view kPasteOff = "\x1b[?2004l";
// Reporting first, then its SGR form, so that no report goes out in the
// first form once the SGR form is asked for; off in the reverse order.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1000l";

bool console(std::string_view term) { return term == "linux" || term.starts_with("linux-"); }

using dosfiles::names_terminal;

bool known_to_take_both(std::string_view term) {
  static constexpr std::array<std::string_view, 12> kPrefixes = {"xterm",  "tmux",      "screen", "vte",
                                                                 "gnome",  "kitty",     "rxvt",   "konsole",
                                                                 "mlterm", "alacritty", "putty",  "foot"};
  for (const std::string_view prefix : kPrefixes) {
    if (term.starts_with(prefix)) {
      return true;
    }
  }
  return names_terminal(term, "st") || names_terminal(term, "stterm");
}

}  // namespace

InputModes input_modes_for(std::string_view term, const InputCaps& caps) {
  if (console(term)) {
    return {};
  }
  const bool known = known_to_take_both(term);
  return {!caps.paste_on.empty() || known, caps.mouse || known};
}

std::string input_on_bytes(const InputCaps& caps, const InputModes& modes) {
  std::string bytes;
  if (modes.bracketed_paste) {
    bytes += caps.paste_on.empty() ? std::string(kPasteOn) : caps.paste_on;
  }
  if (modes.mouse) {
    bytes += kMouseOn;
  }
  return bytes;
}

std::string input_off_bytes(const InputCaps& caps, const InputModes& modes) {
  std::string bytes;
  if (modes.mouse) {
    bytes += kMouseOff;
  }
  if (modes.bracketed_paste) {
    bytes += caps.paste_off.empty() ? std::string(kPasteOff) : caps.paste_off;
  }
  return bytes;
}

}  // namespace textwin::platform
