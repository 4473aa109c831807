#include "textwin/terminal/input/esc_delay.h"

#include <gtest/gtest.h>

namespace textwin::platform {
namespace {

TEST(EscDelay, FromTheEnvironmentValue) {
  struct Case {
    const char* value;
    int ms;
  };
  const Case cases[] = {
      {nullptr, kDefaultEscDelayMs},
      {"", kDefaultEscDelayMs},
      {"0", 0},
      {"25", 25},
      {"007", 7},
      {"1000", 1000},
      {"1001", kMaxEscDelayMs},
      {"99999999999999999999999999", kMaxEscDelayMs},
      {"-5", kDefaultEscDelayMs},
      {"-0", kDefaultEscDelayMs},
      {"+25", kDefaultEscDelayMs},
      {"25ms", kDefaultEscDelayMs},
      {" 25", kDefaultEscDelayMs},
      {"25 ", kDefaultEscDelayMs},
      {"2.5", kDefaultEscDelayMs},
      {"0x19", kDefaultEscDelayMs},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(esc_delay_from(c.value), c.ms) << (c.value ? c.value : "unset");
  }
}

}  // namespace
}  // namespace textwin::platform
