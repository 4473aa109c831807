// The tick count and waiting on it. The count runs from midnight and wraps
// to 0 there, so a wait counts the ticks that have elapsed, allowing for the
// wrap, rather than comparing against a target that midnight could make
// unreachable. Between reads it sleeps in the platform, which shows the
// screen meanwhile.
#include "textwin/screen.h"

namespace textwin {

namespace {

std::uint32_t ticks_between(std::uint32_t earlier, std::uint32_t later) {
  return later >= earlier ? later - earlier : later + platform::kTicksPerDay - earlier;
}

}  // namespace

std::uint32_t timer() { return platform::current().ticks(); }

void delay_(std::uint16_t ticks) {
  const std::uint32_t start = timer();
  if (ticks == 0) {
    return;
  }
  do {
    platform::current().wait_for_tick();
  } while (ticks_between(start, timer()) < ticks);
}

}  // namespace textwin
