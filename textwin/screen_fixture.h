// A test fixture for everything built on the screen layer: a fresh headless
// platform installed for the test, and _vinfo and the remembered cursor
// shape back at their start values before and after it.
#pragma once

#include <gtest/gtest.h>

#include "textwin/cursor_memory.h"
#include "textwin/platform/headless.h"
#include "textwin/screen.h"

namespace textwin {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _vinfo = VideoInfo{};
    remembered_cursor() = RememberedCursor{};
    platform::install(screen);
  }
  void TearDown() override {
    platform::uninstall();
    _vinfo = VideoInfo{};
    remembered_cursor() = RememberedCursor{};
  }

  // The three ways to the cells.
  enum class Path { direct, snow_wait, via_bios };
  static void take(Path path) {
    _vinfo.snow_wait = path == Path::snow_wait ? 1 : 0;
    _vinfo.via_bios = path == Path::via_bios ? 1 : 0;
  }

  platform::Headless screen;
};

}  // namespace textwin
