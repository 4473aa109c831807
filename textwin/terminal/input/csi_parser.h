// Escape sequences from the terminal: where one ends, and what a CSI or SS3
// sequence means when no table knows it (xterm's modifier forms, rxvt's
// modifier suffixes, xterm's modifyOtherKeys, the kitty keyboard protocol,
// and the terminal's replies to the back end's queries).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textwin/platform/key_codes.h"

namespace textwin::platform::keys {

// The length of the escape sequence at the front of bytes (bytes[0] is ESC),
// or 0 when bytes end before it does. A byte that cannot continue a CSI or
// SS3 sequence ends it early (the sequence is then unknown) and is left over.
// ESC ESC followed by a CSI or SS3 sequence is one Alt-modified sequence;
// ESC followed by any other byte is that key with Alt (a character beyond
// ASCII after ESC is the caller's to measure, in the terminal's encoding).
std::size_t escape_length(std::string_view bytes);

struct Parsed {
  enum class Kind { nothing, key, kitty_flags, primary_attributes, secondary_attributes };
  Kind kind = Kind::nothing;
  Stroke stroke;
};

// What the complete CSI (ESC [ ...) or SS3 (ESC O ...) sequence seq means.
Parsed parse_sequence(std::string_view seq);

// The modifiers of a complete SS3 sequence with parameters (mlterm's
// ESC O 0 ; 2 p, Shift with keypad 0's key): its last number, as in the
// xterm forms.
std::uint8_t ss3_modifiers(std::string_view seq);

}  // namespace textwin::platform::keys
