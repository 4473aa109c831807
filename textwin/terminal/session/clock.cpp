// clock_gettime for both clocks, localtime_r for the local midnight.
#include "textwin/terminal/session/clock.h"

#include <time.h>

namespace textwin::platform {

std::int64_t monotonic_ms() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

std::int64_t us_since_local_midnight() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  ::localtime_r(&now.tv_sec, &local);
  const std::int64_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return seconds * 1'000'000 + now.tv_nsec / 1000;
}

}  // namespace textwin::platform
