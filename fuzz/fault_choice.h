// Faults of the file layer (dosfiles/file_faults.h) chosen by a fuzz
// target's input: three bytes a fault, for the kind of call, which call of
// that kind (or every one) and the error. The errors are mostly those that
// file systems give (a full disk, an I/O error, a refusal, a stale handle,
// an unsupported call), now and then any errno at all.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "dosfiles/file_faults.h"

namespace fuzz {

inline constexpr int kLikelyErrors[] = {
    EIO,    ENOSPC, EDQUOT, EFBIG,  EACCES, EPERM,  EROFS,   ENOENT, ENOTDIR,    ENAMETOOLONG,
    ELOOP,  EMFILE, ENFILE, EINTR,  EAGAIN, EXDEV,  EBUSY,   ENOSYS, EOPNOTSUPP, ENODATA,
    ERANGE, EBADF,  EINVAL, ENOMEM, ESTALE, EEXIST, ETXTBSY, EISDIR, ENOLCK,     EOVERFLOW,
};

// One fault from three bytes: the kind, the call (0: every call; calls
// past the first dozen are rarely there), the error.
inline dosfiles::Fault fault_from(std::uint8_t kind, std::uint8_t call, std::uint8_t error) {
  const int nth = call % 16;
  const int errno_value = error < 224 ? kLikelyErrors[error % std::size(kLikelyErrors)] : 1 + error % 133;
  return {static_cast<dosfiles::FileCall>(kind % dosfiles::kFileCallCount), nth, errno_value};
}

// Faults left out: those that no system gives for ever (a read or write
// interrupted at every try is tried again for ever, and a lock refused with
// EINTR or EWOULDBLOCK at every attempt is one that another process holds
// for the whole wait of seconds), and a look at a name, its link or an
// open of it that says it is not there when it is: that is a name removed
// meanwhile, which the next call would not find either, not a fault of
// this one.
inline bool is_left_out(const dosfiles::Fault& fault) {
  using dosfiles::FileCall;
  const bool looks =
      fault.call == FileCall::status || fault.call == FileCall::open || fault.call == FileCall::read_link;
  if (looks && fault.error == ENOENT) {
    return true;
  }
  if (fault.nth != 0) {
    return false;
  }
  switch (fault.call) {
    case FileCall::read:
    case FileCall::write: return fault.error == EINTR;
    case FileCall::lock: return fault.error == EINTR || fault.error == EWOULDBLOCK;
    default: return false;
  }
}

// `count` faults from the three bytes each at `bytes`, those above left
// out.
inline std::vector<dosfiles::Fault> faults_from(const std::uint8_t* bytes, int count) {
  std::vector<dosfiles::Fault> faults;
  for (int i = 0; i < count; ++i) {
    const dosfiles::Fault fault = fault_from(bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]);
    if (!is_left_out(fault)) {
      faults.push_back(fault);
    }
  }
  return faults;
}

}  // namespace fuzz
