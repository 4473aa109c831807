// Mouse reports: what a terminal sends instead of keys once mouse reporting
// is on (xterm's mode 1000, in the SGR form of mode 1006 where the terminal
// has it). Both forms carry a button number b: 0 to 2 the buttons, 3 a
// release (first form only), 64 and 65 the wheel up and down, 66 and 67 the
// wheel sideways, plus 4 for Shift, 8 for Alt, 16 for Ctrl and 32 while the
// mouse moves.
//   SGR form:   ESC [ < b ; column ; row M   (a press; m: a release)
//   first form: ESC [ M and three bytes of 32 + b, column, row, from a
//               terminal without 1006 (GNU screen 4, Eterm)
// No report is a key, except that the wheel, turned up or down, moves as Up
// and Down do: from field to field in a form, and never past the first or
// the last row of fields.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "textwin/platform/key_codes.h"

namespace textwin::platform::keys {

// The first form is ESC [ M and three bytes that may be any value.
inline constexpr std::string_view kMouseFirstForm = "\x1b[M";
inline constexpr std::size_t kMouseFirstFormLength = 6;

// Whether the complete CSI sequence seq is an SGR mouse report.
bool is_sgr_mouse_report(std::string_view seq);

// The key a complete report stands for (the wheel up or down), if any.
std::optional<Stroke> sgr_mouse_key(std::string_view seq);
std::optional<Stroke> first_form_mouse_key(std::string_view report);

}  // namespace textwin::platform::keys
