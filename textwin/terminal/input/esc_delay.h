// How long a lone Esc waits for the rest of a sequence before it counts as
// the Esc key, as the sysop sets it with the ESCDELAY environment variable
// (milliseconds, the variable curses programs read). Pure: the variable's
// value in, a wait within [0, kMaxEscDelayMs] out.
#pragma once

namespace textwin::platform {

// The wait without ESCDELAY, and the longest one it can ask for: a second
// already makes Esc feel broken.
inline constexpr int kDefaultEscDelayMs = 35;
inline constexpr int kMaxEscDelayMs = 1000;

// The wait that ESCDELAY's value asks for (null when unset): a whole number
// of milliseconds from 0 to kMaxEscDelayMs; a larger number is held to
// kMaxEscDelayMs; empty, negative or not a plain number (" 25", "25ms",
// "2.5", "+25") gives kDefaultEscDelayMs.
int esc_delay_from(const char* value);

}  // namespace textwin::platform
