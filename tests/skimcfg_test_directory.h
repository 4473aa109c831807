// Test support: each test runs in a fresh, empty temporary directory that
// becomes the current directory, and is removed afterwards, with the
// settings zero-filled as at program start (and, for the screen's steps,
// on a headless screen of its own). The settings' model is
// tests/skimcfg_settings.h.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "setup/config_file.h"
#include "tests/skimcfg_settings.h"
#include "tests/support/in_temp_directory.h"
#include "textwin/platform/headless.h"
#include "textwin/reset.h"

namespace skimcfg::test {

using test_support::entries;
using test_support::file_bytes;
using test_support::put_file;

class InTempDirectory : public test_support::InTempDirectory {
 protected:
  InTempDirectory() : test_support::InTempDirectory("skimcfg-test") { clear_settings(); }

  static mode_t mode_of(const std::string& name) {
    struct stat info {};
    EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
    return info.st_mode & 07777;
  }
};

// The same, with a fresh headless screen installed for the test and the
// library's state back at its start before and after it: for the setup
// screen's own steps (the form window, the form read with scripted keys).
class OnHeadlessScreen : public InTempDirectory {
 protected:
  void SetUp() override {
    textwin::reset_library();
    textwin::platform::install(screen_);
  }
  void TearDown() override {
    textwin::platform::uninstall();
    textwin::reset_library();
  }
  textwin::platform::Headless screen_;
};

}  // namespace skimcfg::test
