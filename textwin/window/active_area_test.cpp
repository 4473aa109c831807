// What the platform is told of the windows: after every change of the stack
// or of the active window's shadow, the active window with its shadow on the
// screen, or the whole screen.
#include "textwin/window/active_area.h"

#include <gtest/gtest.h>

#include <vector>

#include "textwin/keyboard.h"
#include "textwin/reset.h"
#include "textwin/window.h"

namespace textwin {
namespace {

using platform::Area;

// A platform that keeps every area it is told.
class AreaRecorder final : public platform::Platform {
 public:
  void present() override {}
  std::uint32_t ticks() override { return 0; }
  void wait_for_tick() override {}
  void stdout_char(char) override {}
  void set_active_area(const Area& area) override { told.push_back(area); }
  std::vector<Area> told;

 protected:
  std::uint16_t next_key() override { return kKeyEsc; }
};

class ActiveAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_library();
    platform::install(screen);
    screen.told.clear();
  }
  void TearDown() override {
    platform::uninstall();
    reset_library();
  }
  Area last() const { return screen.told.empty() ? Area{1, 1, 1, 1} : screen.told.back(); }

  AreaRecorder screen;
};

constexpr Area kWholeScreen{};

TEST_F(ActiveAreaTest, TheActiveWindowWithItsShadowOrTheWholeScreen) {
  ASSERT_NE(wopen(0, 0, 5, 79, 3, 0x1B, 0x1E), 0);
  EXPECT_EQ(last(), (Area{0, 0, 5, 79}));
  ASSERT_NE(wopen(9, 12, 19, 67, 0, 0x1B, 0x1A), 0);
  EXPECT_EQ(last(), (Area{9, 12, 19, 67}));
  ASSERT_EQ(wshadow(0x08), WERR_NONE);
  EXPECT_EQ(last(), (Area{9, 12, 20, 69}));
  ASSERT_EQ(wshadoff(), WERR_NONE);
  EXPECT_EQ(last(), (Area{9, 12, 19, 67}));
  ASSERT_EQ(wshadow(0x08), WERR_NONE);
  ASSERT_EQ(wclose(), WERR_NONE);
  EXPECT_EQ(last(), (Area{0, 0, 5, 79}));
  ASSERT_EQ(wcloseall(), WERR_NONE);
  EXPECT_EQ(last(), kWholeScreen);
}

// A shadow past the screen's edge is off the screen, and so out of the area.
TEST_F(ActiveAreaTest, AShadowOffTheScreenIsLeftOut) {
  ASSERT_NE(wopen(20, 70, 24, 79, 0, 0x1B, 0x1A), 0);
  ASSERT_EQ(wshadow(0x08), WERR_NONE);
  EXPECT_EQ(last(), (Area{20, 70, 24, 79}));
}

// A failing call changes nothing, and says nothing new.
TEST_F(ActiveAreaTest, AFailedOpenTellsNothing) {
  EXPECT_EQ(wopen(5, 5, 4, 10, 0, 0x1B, 0x1A), 0);
  EXPECT_EQ(wopen(5, 5, 10, 10, 9, 0x1B, 0x1A), 0);
  EXPECT_TRUE(screen.told.empty());
  EXPECT_EQ(wclose(), WERR_NOWINDOW);
  EXPECT_TRUE(screen.told.empty());
}

// The library's reset puts the whole screen back.
TEST_F(ActiveAreaTest, TheResetTellsTheWholeScreen) {
  ASSERT_NE(wopen(9, 12, 19, 67, 0, 0x1B, 0x1A), 0);
  reset_library();
  EXPECT_EQ(last(), kWholeScreen);
}

}  // namespace
}  // namespace textwin
