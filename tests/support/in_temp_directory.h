// Test fixture: each test runs in a fresh, empty temporary directory that is
// the current directory while it runs, and is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/temp_directory.h"

namespace test_support {

class InTempDirectory : public ::testing::Test {
 protected:
  explicit InTempDirectory(std::string_view prefix = "test") : dir_(prefix), here_(dir_.path()) {}

  const std::filesystem::path& dir() const { return dir_.path(); }

 private:
  TempDirectory dir_;
  CurrentDirectory here_;
};

}  // namespace test_support
