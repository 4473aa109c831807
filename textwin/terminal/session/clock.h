// The system's clocks as the terminal back end reads them: the monotonic
// clock for waits and the Esc wait, and the time of day for the PC's tick
// count (pc_clock.h turns it into ticks).
#pragma once

#include <cstdint>

namespace textwin::platform {

// Milliseconds of the monotonic clock, from an arbitrary start.
std::int64_t monotonic_ms();

// The moment now, as microseconds since local midnight.
std::int64_t us_since_local_midnight();

}  // namespace textwin::platform
