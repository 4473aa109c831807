// The terminal's input beyond keys, switched on while the program runs:
// bracketed paste (pasted text comes between two brackets, so that it is
// text for the field being edited and never keys) and mouse reporting
// (xterm's mode 1000 in the SGR form of mode 1006, so that neither a click
// nor the wheel reaches the program as a key: without it some terminals
// send the wheel as arrow keys or Ctrl-Y). Pure: TERM and terminfo's
// strings in, a decision and bytes out.
#pragma once

#include <string>
#include <string_view>

namespace textwin::platform {

// What terminfo says; empty strings where the entry is silent.
struct InputCaps {
  std::string paste_on, paste_off;     // BE, BD
  std::string paste_start, paste_end;  // PS, PE: what the terminal sends around a paste
  bool mouse = false;                  // XM or kmous: the terminal reports the mouse
};

struct InputModes {
  bool bracketed_paste = false;
  bool mouse = false;
  bool any() const { return bracketed_paste || mouse; }
};

// Bracketed paste where terminfo has BE, else for the terminals known to
// take it by name (xterm and the terminals that take its name, tmux, GNU
// screen, VTE, kitty, rxvt, Konsole, st, mlterm, alacritty, PuTTY, foot);
// mouse reporting where terminfo has XM or kmous, or by the same names.
// Neither on the Linux console (its mouse belongs to gpm) or anything else
// (vt100 and its kin ignore both, or worse).
InputModes input_modes_for(std::string_view term, const InputCaps& caps);

// The bytes that switch the modes on, and off again.
std::string input_on_bytes(const InputCaps& caps, const InputModes& modes);
std::string input_off_bytes(const InputCaps& caps, const InputModes& modes);

}  // namespace textwin::platform
