// The tick count in whole-number arithmetic: microseconds since local
// midnight scaled by 1,193,182 / 65,536e6, so that each tick starts at the
// same microsecond on every call.
#include "textwin/platform/pc_clock.h"

#include "textwin/platform/platform.h"

namespace textwin::platform {

namespace {

constexpr std::int64_t kTickNumerator = 1'193'182;               // ticks per 65,536 s
constexpr std::int64_t kTickDenominator = 65'536LL * 1'000'000;  // in us

// The tick boundary count n falls at the first microsecond u with
// u * 1193182 >= n * 65536e6.
std::int64_t start_of_tick(std::int64_t n) {
  return (n * kTickDenominator + kTickNumerator - 1) / kTickNumerator;
}

std::int64_t raw_ticks(std::int64_t us) { return us * kTickNumerator / kTickDenominator; }

}  // namespace

std::uint32_t ticks_at(std::int64_t us_since_midnight) {
  // The count wraps to 0 when it reaches kTicksPerDay, a little before the
  // clock's midnight, and stays 0 until the new day's first tick.
  const std::int64_t ticks = raw_ticks(us_since_midnight < 0 ? 0 : us_since_midnight);
  return ticks >= kTicksPerDay ? 0 : static_cast<std::uint32_t>(ticks);
}

std::int64_t us_to_next_tick(std::int64_t us_since_midnight) {
  const std::int64_t us = us_since_midnight < 0 ? 0 : us_since_midnight;
  const std::int64_t ticks = raw_ticks(us);
  const std::int64_t next =
      ticks < kTicksPerDay ? start_of_tick(ticks + 1) : kMicrosecondsPerDay + start_of_tick(1);
  return next > us ? next - us : 1;
}

}  // namespace textwin::platform
