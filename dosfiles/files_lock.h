// One run at a time over the files that a run works on: the lock of the
// current directory (directory_lock.h) and that of the directory of each
// file a name stands for through the user's own links (link_target.h), so
// that two node directories whose drop files link to one file take turns
// as runs in one directory do. All of them are taken at once or none: an
// attempt that finds one busy lets go of the others, so that two runs that
// each hold one never wait for each other. A directory whose file system
// gives no such lock is worked on without it.
//
// Once held, each directory is rid of the unfinished new files that killed
// runs left beside the names worked on there (unfinished_files.h); no
// replacement of another run can be under way in it meanwhile. A directory
// that is not held is left as it is.
//
// For the tests alone, SKIMMER_TEST_LOCK_WAIT_MS shortens the wait, so that
// a test of a run that gives up need not wait the programs' whole bound. It
// can only shorten it, and a run that gives up sooner ends as one that gave
// up at the bound does (nothing written); no run ever goes on without the
// locks because of it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dosfiles/directory_lock.h"

namespace dosfiles {

inline constexpr char kTestLockWaitVariable[] = "SKIMMER_TEST_LOCK_WAIT_MS";

// The wait a bound gives when the test variable has `test_value` (null when
// unset): that many milliseconds when it is a number below the bound, else
// the bound.
std::chrono::milliseconds lock_wait(std::chrono::milliseconds bound, const char* test_value);

class FilesLock {
 public:
  // Names of the current directory, found whatever their letter case:
  // `replaced`, those whose files the run replaces, through the user's links;
  // `made`, those that it only makes or erases in the current directory.
  explicit FilesLock(std::vector<std::string> replaced, std::vector<std::string> made = {});
  FilesLock(const FilesLock&) = delete;
  FilesLock& operator=(const FilesLock&) = delete;
  ~FilesLock();

  // Waits as wait_for_lock does, for lock_wait(bound, the test variable);
  // held when every lock that the file systems give is held, unavailable
  // when none of them gives one.
  WaitOutcome wait(std::chrono::milliseconds bound, const std::function<bool()>& keep_waiting);

 private:
  struct Place;
  void find_places();
  void add_place(const std::string& directory, const std::string& leaf);
  LockOutcome try_all();

  std::vector<std::string> replaced_;
  std::vector<std::string> made_;
  std::vector<std::unique_ptr<Place>> places_;  // the current directory first
};

}  // namespace dosfiles
