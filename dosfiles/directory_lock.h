// One run at a time in a directory: an advisory lock (flock, exclusive) on
// the directory itself (the current one unless another is named), held
// through a descriptor of it for as long as the lock object lives or until
// it is let go. Runs that take it wait for each other; nothing else is kept
// from the directory.
//
// The directory rather than a lock file beside the drop files: nothing is
// added to the sysop's directory and nothing is ever left to delete (a lock
// file that one run removes while another opens it is how two runs come to
// hold "the" lock at once); it can be taken in a directory the user may not
// write, where no lock file could be made; and the kernel lets it go however
// the process ends, killed included, so that no stale lock blocks a later run.
//
// A file system that refuses such locks (an NFS mount, where flock on a
// directory fails; some FUSE and SMB mounts) or a directory that cannot be
// opened for reading: no lock is had, and the caller goes on without one,
// as a single run always could.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace dosfiles {

enum class LockOutcome {
  held,         // this process holds the lock
  busy,         // another process holds it
  unavailable,  // the file system gives no such lock here
};

class DirectoryLock {
 public:
  explicit DirectoryLock(std::string directory = ".") : directory_(std::move(directory)) {}
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();  // lets the lock go

  // One attempt, without waiting.
  LockOutcome try_lock();
  bool held() const { return held_; }
  // Lets the lock go; a later try_lock may take it again.
  void unlock();
  const std::string& directory() const { return directory_; }

 private:
  std::string directory_;
  int fd_ = -1;
  bool held_ = false;
};

enum class WaitOutcome {
  held,         // the lock is held
  unavailable,  // the file system gives no such lock: go on without one
  timed_out,    // still held by another after the whole wait
  stopped,      // keep_waiting said no more (Ctrl-C, say)
};

// Tries until the lock is held or given no more, or `bound` has passed,
// asking keep_waiting between attempts.
WaitOutcome wait_for_lock(DirectoryLock& lock, std::chrono::milliseconds bound,
                          const std::function<bool()>& keep_waiting);

// The same wait for any one attempt at a lock (files_lock.h takes several).
WaitOutcome wait_for(const std::function<LockOutcome()>& attempt, std::chrono::milliseconds bound,
                     const std::function<bool()>& keep_waiting);

}  // namespace dosfiles
