// The strings of whole key sequences that the decoder knows before it tries
// to parse one: a small table per terminal family, for the strings in which
// the families differ from the common CSI and SS3 forms, laid over
// terminfo's key strings (the terminal's own entry knows it best, except
// where it names a string that the family sends for another key).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textwin/platform/key_codes.h"
#include "textwin/terminal/input/key_decoder.h"

namespace textwin::platform::keys {

struct SequenceTable {
  std::map<std::string, Stroke, std::less<>> strokes;  // every string starts with ESC
  char backspace = 0x7F;  // the byte that Backspace sends; the other one is Ctrl-Backspace
};

// The terminfo capabilities the decoder reads, and the keystroke of each.
struct TerminfoKey {
  const char* name;
  Stroke stroke;
};
std::span<const TerminfoKey> terminfo_keys();

// PuTTY's answer to DA2, and the strings in which its keys differ from
// xterm's while the program runs (application cursor keys and keypad on):
// Ctrl with the arrows sends the other cursor mode's CSI A to CSI D; the
// keypad is a VT100's, Num Lock its PF1 (SS3 P, nothing here), / * - its
// PF2 to PF4 (SS3 Q R S, xterm's F2 to F4, which PuTTY sends as CSI 12~ to
// CSI 14~), + its comma key (SS3 l; SS3 m with Shift).
inline constexpr std::string_view kPuttySecondaryAttributes = "0;136;0";
void add_putty_keys(SequenceTable& table);

// erase: the terminal's erase character, 0 when unset (see KeyDecoderConfig).
SequenceTable build_table(TerminalFamily family,
                          const std::vector<std::pair<std::string, std::string>>& terminfo, char erase);

}  // namespace textwin::platform::keys
