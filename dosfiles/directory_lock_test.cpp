// One run at a time in a directory: a second lock on the same directory
// waits for the first (each lock object its own descriptor, as each run
// has), for at most its bound; other directories are not kept waiting; a
// directory that cannot be locked gives no lock and no wait.
#include "dosfiles/directory_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <thread>

#include "tests/support/in_temp_directory.h"
#include "tests/support/other_user.h"

namespace dosfiles {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class DirectoryLockTest : public test_support::InTempDirectory {};

bool always() { return true; }

TEST_F(DirectoryLockTest, ASecondLockWaitsForTheFirst) {
  auto first = std::make_unique<DirectoryLock>();
  ASSERT_EQ(first->try_lock(), LockOutcome::held);
  DirectoryLock second;
  EXPECT_EQ(second.try_lock(), LockOutcome::busy);
  EXPECT_FALSE(second.held());
  first.reset();
  EXPECT_EQ(second.try_lock(), LockOutcome::held);
  EXPECT_TRUE(second.held());
}

TEST_F(DirectoryLockTest, TheWaitEndsWhenTheFirstLetsGo) {
  auto first = std::make_unique<DirectoryLock>();
  ASSERT_EQ(first->try_lock(), LockOutcome::held);
  std::thread release([&] {
    std::this_thread::sleep_for(50ms);
    first.reset();
  });
  DirectoryLock second;
  const Clock::time_point began = Clock::now();
  EXPECT_EQ(wait_for_lock(second, 10s, always), WaitOutcome::held);
  EXPECT_GE(Clock::now() - began, 50ms);
  release.join();
}

TEST_F(DirectoryLockTest, TheWaitIsBounded) {
  DirectoryLock first;
  ASSERT_EQ(first.try_lock(), LockOutcome::held);
  DirectoryLock second;
  const Clock::time_point began = Clock::now();
  EXPECT_EQ(wait_for_lock(second, 80ms, always), WaitOutcome::timed_out);
  const Clock::duration waited = Clock::now() - began;
  EXPECT_GE(waited, 80ms);
  EXPECT_LT(waited, 5s);
  EXPECT_FALSE(second.held());
}

TEST_F(DirectoryLockTest, TheWaitStopsWhenAskedTo) {
  DirectoryLock first;
  ASSERT_EQ(first.try_lock(), LockOutcome::held);
  DirectoryLock second;
  int asked = 0;
  EXPECT_EQ(wait_for_lock(second, 10s, [&] { return ++asked < 3; }), WaitOutcome::stopped);
  EXPECT_EQ(asked, 3);
}

TEST_F(DirectoryLockTest, AnotherDirectoryIsNotKeptWaiting) {
  DirectoryLock here;
  ASSERT_EQ(here.try_lock(), LockOutcome::held);
  std::filesystem::create_directory("other");
  test_support::CurrentDirectory in("other");
  DirectoryLock there;
  EXPECT_EQ(wait_for_lock(there, 0ms, always), WaitOutcome::held);
}

// A directory the user may search but not read cannot be opened to be
// locked: no lock, and no waiting for one.
TEST_F(DirectoryLockTest, ADirectoryThatCannotBeOpenedGivesNoLock) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  ASSERT_EQ(::chmod(".", 0711), 0);
  test_support::AsOtherUser door;
  DirectoryLock lock;
  EXPECT_EQ(lock.try_lock(), LockOutcome::unavailable);
  EXPECT_EQ(wait_for_lock(lock, 10s, always), WaitOutcome::unavailable);
}

}  // namespace
}  // namespace dosfiles
