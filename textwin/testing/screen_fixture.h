// A test fixture for everything built on the screen layer: a fresh headless
// platform installed for the test, and all of the library's state (_vinfo,
// the remembered cursor shape, _winfo and its windows) back at its start
// before and after it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "textwin/platform/headless.h"
#include "textwin/reset.h"
#include "textwin/screen.h"

namespace textwin {

// The three ways to the cells, and the flags of _vinfo that choose them.
enum class VideoPath { direct, snow_wait, via_bios };

inline void take(VideoPath path) {
  _vinfo.snow_wait = path == VideoPath::snow_wait ? 1 : 0;
  _vinfo.via_bios = path == VideoPath::via_bios ? 1 : 0;
}

inline std::string path_name(VideoPath path) {
  switch (path) {
    case VideoPath::direct: return "direct";
    case VideoPath::snow_wait: return "snow_wait";
    case VideoPath::via_bios: return "via_bios";
  }
  return "";
}

inline const auto kAllVideoPaths =
    ::testing::Values(VideoPath::direct, VideoPath::snow_wait, VideoPath::via_bios);

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_library();
    platform::install(screen);
  }
  void TearDown() override {
    platform::uninstall();
    reset_library();
  }

  platform::Headless screen;
};

}  // namespace textwin
