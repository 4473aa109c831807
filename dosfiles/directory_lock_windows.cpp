// On Windows the lock is LockFileEx on a file beside the drop files that no
// run ever deletes, "Skimmer.lck" (hidden), opened or made by the first run
// and left for the next. Not the directory itself: Windows locks byte
// ranges of files only, and a handle of a directory takes none. Not a file
// that the programs replace or erase: a run that opens it while another
// replaces it would lock the old file while the other locks the new one,
// two runs holding "the" lock at once; a file that stays is one file for
// every run. The lock goes with the handle however the process ends, and it
// holds between machines too, on a share that nodes of a BBS use from
// several PCs. A directory where the file cannot be made (the user may not
// write it) gives no lock, and the run goes on without one.
#include <io.h>
#include <windows.h>

#include "dosfiles/directory_lock.h"
#include "dosfiles/windows_calls.h"
#include "dosfiles/windows_system_calls.h"

namespace dosfiles {

namespace {

constexpr std::string_view kLockFileName = "Skimmer.lck";

}  // namespace

DirectoryLock::~DirectoryLock() {
  if (fd_ >= 0) {
    sys::close(fd_);
  }
}

LockOutcome DirectoryLock::try_lock() {
  if (held_) {
    return LockOutcome::held;
  }
  if (fd_ < 0) {
    const std::string path = (directory_ == "." ? "" : directory_ + "\\") + std::string(kLockFileName);
    HANDLE handle =
        sys::CreateFileW(windows::wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      return LockOutcome::unavailable;
    }
    fd_ = windows::descriptor_of(handle, true);
    if (fd_ < 0) {
      return LockOutcome::unavailable;
    }
  }
  OVERLAPPED at{};
  if (sys::LockFileEx(windows::handle_of(fd_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                      &at)) {
    held_ = true;
    return LockOutcome::held;
  }
  return ::GetLastError() == ERROR_LOCK_VIOLATION ? LockOutcome::busy : LockOutcome::unavailable;
}

void DirectoryLock::unlock() {
  if (held_) {
    OVERLAPPED at{};
    sys::UnlockFileEx(windows::handle_of(fd_), 0, 1, 0, &at);
    held_ = false;
  }
}

}  // namespace dosfiles
