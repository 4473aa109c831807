// The PC's tick count from the wall clock: 1,193,182 / 65,536 ticks per
// second since local midnight, wrapping to 0 at kTicksPerDay like the BIOS
// count. Pure: the caller supplies the time since local midnight, which each
// back end reads from its system's clock (the terminal's: its clock.h).
#pragma once

#include <cstdint>

namespace textwin::platform {

inline constexpr std::int64_t kMicrosecondsPerDay = 86'400'000'000;

// The tick count at a moment, given as microseconds since local midnight.
std::uint32_t ticks_at(std::int64_t us_since_midnight);

// Microseconds from that moment until the tick count next changes (at least 1).
std::int64_t us_to_next_tick(std::int64_t us_since_midnight);

}  // namespace textwin::platform
