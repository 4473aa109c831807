// A seam where a test or a fuzz target makes the file layer's calls to the
// system fail. Each call goes through system_calls.h (on Windows
// windows_system_calls.h, which lists the Windows calls of each kind and
// gives the error to SetLastError in Windows' terms), which asks the hook
// installed here, if any, whether this call is to fail and with which error
// (an errno value); a call that is to fail does nothing and reports that
// error as the system would. The programs install no hook: every call goes
// to the system, at the cost of one test of a pointer.
//
// The calls are named for what they do, not by the system's name for them,
// so that a file layer on another system offers the same faults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dosfiles {

enum class FileCall : std::uint8_t {
  status,           // a file's type, size, owner and mode (lstat, stat, fstat, fstatat)
  access,           // whether this user may write a file or change a directory (faccessat)
  open,             // an existing file or a directory opened (open)
  create,           // a new file made beside the old one (mkstemps)
  read,             // bytes read from a file (read)
  write,            // bytes written to a file (write)
  reserve,          // room taken for a file to grow to a length (posix_fallocate)
  truncate,         // a file cut to a length (ftruncate)
  flush,            // a file or directory flushed to disk (fsync)
  close,            // a file closed, which lets it go even when it fails (close)
  rename,           // a new file put in the old one's place (rename)
  remove,           // a directory entry removed (unlink, unlinkat)
  list,             // a directory opened for listing, or its next entry read (opendir, readdir)
  read_link,        // the text of a symbolic link (readlink)
  lock,             // a directory's advisory lock taken or let go (flock)
  list_attributes,  // the names of a file's extended attributes (llistxattr, flistxattr)
  get_attribute,    // the value of one (lgetxattr, fgetxattr)
  set_attribute,    // one given to a file, or taken from it (fsetxattr, fremovexattr)
  set_owner,        // a file's owner and group (fchown)
  set_mode,         // a file's permission bits (fchmod)
  file_system,      // what kind of file system holds a file (fstatfs)
};
inline constexpr std::size_t kFileCallCount = static_cast<std::size_t>(FileCall::file_system) + 1;

// "status", "read_link": the enumerator's name.
std::string_view file_call_name(FileCall call);

// Called before each call to the system: 0 lets it go ahead, anything else
// is the error it fails with.
using FaultHook = int (*)(FileCall call);

// Installs `hook` (null: none); returns the hook installed before.
FaultHook set_fault_hook(FaultHook hook);

// The error that the call is to fail with, 0 when it is to go ahead.
int injected_fault(FileCall call);

// One fault: the `nth` call of its kind, counted from 1 since the faults were
// installed (0: every call of that kind), fails with `error`.
struct Fault {
  FileCall call;
  int nth;
  int error;
};

// Faults installed for as long as the object lives (one set at a time), and
// what became of them: the calls made, and the faults that were met.
class InjectedFaults {
 public:
  explicit InjectedFaults(std::vector<Fault> faults);
  ~InjectedFaults();
  InjectedFaults(const InjectedFaults&) = delete;
  InjectedFaults& operator=(const InjectedFaults&) = delete;

  // How many calls of the kind were asked for so far, failed ones included.
  int calls(FileCall call) const { return counts_[static_cast<std::size_t>(call)]; }
  // The faults met so far, in the order they were met, each with the count
  // of the call it failed (a fault of every call once for each of them).
  const std::vector<Fault>& met() const { return met_; }

 private:
  static int hook(FileCall call);

  std::vector<Fault> faults_;
  int counts_[kFileCallCount] = {};
  std::vector<Fault> met_;
  FaultHook before_;
};

}  // namespace dosfiles
