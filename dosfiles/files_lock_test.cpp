// The lock over the directories a run works on: the current one and the
// directory that a name's link leads to, all held or none, and what killed
// runs left there removed once they are held, never while another holds
// them.
#include "dosfiles/files_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/in_temp_directory.h"
#include "tests/support/short_lock_wait.h"

namespace dosfiles {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::entries;
using test_support::put_file;
using Names = std::vector<std::string>;

bool go_on() { return true; }

// A lock held as another run would hold it: through a descriptor of its own.
class OtherRun {
 public:
  explicit OtherRun(const char* directory) : fd_(::open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  ~OtherRun() { ::close(fd_); }
  OtherRun(const OtherRun&) = delete;
  OtherRun& operator=(const OtherRun&) = delete;

 private:
  int fd_;
};

class FilesLockTest : public test_support::InTempDirectory {
 protected:
  // node/ holds the names, shared/ the file node/ExitInfo.BBS links to;
  // node/ is the current directory.
  void SetUp() override {
    fs::create_directories("node");
    fs::create_directories("shared");
    put_file("shared/drop", "record");
    fs::create_symlink("../shared/drop", "node/ExitInfo.BBS");
    put_file("node/.ExitInfo.BBS.a1B2c3.new", "left");
    put_file("node/.Exit.BBS.a1B2c3.new", "left");
    put_file("node/.Other.a1B2c3.new", "not ours");
    put_file("shared/.drop.a1B2c3.new", "left");
    put_file("shared/.other.a1B2c3.new", "not ours");
    fs::current_path("node");
  }
  static WaitOutcome wait(FilesLock& lock, std::chrono::milliseconds bound = 2s) {
    return lock.wait(bound, go_on);
  }
};

TEST_F(FilesLockTest, HoldsBothDirectoriesAndRemovesWhatWasLeftInEach) {
  FilesLock lock({"ExitInfo.BBS"}, {"Exit.BBS"});
  ASSERT_EQ(wait(lock), WaitOutcome::held);
  EXPECT_EQ(entries(), (Names{".Other.a1B2c3.new", "ExitInfo.BBS"}));
  EXPECT_EQ(entries("../shared"), (Names{".other.a1B2c3.new", "drop"}));
  // Another run meanwhile finds each directory taken.
  FilesLock second({"ExitInfo.BBS"});
  EXPECT_EQ(wait(second, 50ms), WaitOutcome::timed_out);
}

// Held by another in either directory: nothing is held, nothing removed.
TEST_F(FilesLockTest, ABusyDirectoryHoldsTheRunBackWithoutATouch) {
  for (const char* busy : {".", "../shared"}) {
    SCOPED_TRACE(busy);
    OtherRun other(busy);
    FilesLock lock({"ExitInfo.BBS"}, {"Exit.BBS"});
    EXPECT_EQ(wait(lock, 100ms), WaitOutcome::timed_out);
    EXPECT_EQ(entries().size(), 4u);
    EXPECT_EQ(entries("../shared").size(), 3u);
    // The other directory was let go again: a third run can take it.
    const int fd = ::open(std::string(busy) == "." ? "../shared" : ".", O_RDONLY | O_DIRECTORY);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
  }
}

// A link into the same directory, or two names into one: each directory is
// locked once, not twice (a second lock of it would wait for the first).
TEST_F(FilesLockTest, ADirectoryReachedTwiceIsLockedOnce) {
  put_file("real", "record");
  fs::create_symlink("real", "SKIM.CFG");
  fs::create_symlink("../node/real", "../shared/link");
  fs::create_symlink("../shared/link", "Chained.CFG");
  FilesLock lock({"SKIM.CFG", "ExitInfo.BBS", "Chained.CFG"});
  EXPECT_EQ(wait(lock), WaitOutcome::held);
}

TEST_F(FilesLockTest, NamesAreFoundWhateverTheirCase) {
  fs::rename("ExitInfo.BBS", "EXITINFO.BBS");
  FilesLock lock({"ExitInfo.BBS"});
  ASSERT_EQ(wait(lock), WaitOutcome::held);
  EXPECT_EQ(entries("../shared"), (Names{".other.a1B2c3.new", "drop"}));
}

// The tests' variable only ever shortens a wait: a number of milliseconds
// below the bound is taken, anything else leaves the bound.
TEST(LockWait, TheTestVariableOnlyShortensTheBound) {
  struct Case {
    const char* value;
    std::chrono::milliseconds wait;
  };
  for (const Case& c : {Case{nullptr, 5s}, Case{"200", 200ms}, Case{"0", 0ms}, Case{"4999", 4999ms},
                        Case{"5000", 5s}, Case{"90000", 5s}, Case{"", 5s}, Case{"-1", 5s}, Case{"+200", 5s},
                        Case{"200ms", 5s}, Case{" 200", 5s}, Case{"99999999999999999999", 5s}}) {
    EXPECT_EQ(lock_wait(5s, c.value), c.wait) << (c.value == nullptr ? "(unset)" : c.value);
  }
}

TEST_F(FilesLockTest, ADirectoryHeldByAnotherIsWaitedForOnlyAsLongAsTheTestVariableSays) {
  const test_support::ShortLockWait short_wait;
  OtherRun other(".");
  FilesLock lock({"ExitInfo.BBS"});
  const auto began = std::chrono::steady_clock::now();
  EXPECT_EQ(wait(lock, 10s), WaitOutcome::timed_out);
  const auto waited = std::chrono::steady_clock::now() - began;
  EXPECT_GE(waited, test_support::kShortLockWait);
  EXPECT_LT(waited, 5s);
}

}  // namespace
}  // namespace dosfiles
