// The wait for a lock held by another shortened for a test, through the
// test variable of dosfiles/files_lock.h: for this process's own saves and
// lock waits while a ShortLockWait lives, and for a program a test starts
// with short_lock_wait_setting() in its environment. A test of a run that
// gives up then waits kShortLockWait instead of the programs' 5 seconds.
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>

#include "dosfiles/files_lock.h"

namespace test_support {

inline constexpr std::chrono::milliseconds kShortLockWait{200};

// NAME=VALUE, for the environment of a program a test starts.
inline std::string short_lock_wait_setting() {
  return std::string(dosfiles::kTestLockWaitVariable) + "=" + std::to_string(kShortLockWait.count());
}

class ShortLockWait {
 public:
  ShortLockWait() {
    ::setenv(dosfiles::kTestLockWaitVariable, std::to_string(kShortLockWait.count()).c_str(), 1);
  }
  ~ShortLockWait() { ::unsetenv(dosfiles::kTestLockWaitVariable); }
  ShortLockWait(const ShortLockWait&) = delete;
  ShortLockWait& operator=(const ShortLockWait&) = delete;
};

}  // namespace test_support
