// An existing file opened with CreateFileW: never through a reparse point
// (link_target.h, and FILE_FLAG_OPEN_REPARSE_POINT for one put in place
// since), only a file on a disk (a directory does not open without backup
// semantics, and a device is looked at once open). The read-only attribute
// refuses the opening for writing itself. Shared with others for reading
// only: a file that another program holds open for writing, or shares with
// no one, meets a sharing violation, the access denied of the rules.
#include <fcntl.h>
#include <windows.h>

#include <cerrno>

#include "dosfiles/existing_file.h"
#include "dosfiles/link_target.h"
#include "dosfiles/windows_calls.h"
#include "dosfiles/windows_system_calls.h"

namespace dosfiles {

int open_existing(const std::string& name, int flags) {
  // A name that could not be looked at keeps its error; a link is refused.
  if (const LinkTarget target = follow_links(name); !target.followed()) {
    errno = target.refusal == LinkRefusal::inspect ? target.error : EACCES;
    return -1;
  }
  const bool writing = (flags & (O_WRONLY | O_RDWR)) != 0;
  const DWORD access = writing ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  HANDLE handle =
      sys::CreateFileW(windows::wide(name).c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return windows::failed();
  }
  // The read-only attribute is looked at as well as left to the system,
  // which lets an administrator (or root under Wine) write the file.
  // A device is no file; a failed look at the file keeps its own error.
  BY_HANDLE_FILE_INFORMATION info{};
  const DWORD refused =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | (writing ? FILE_ATTRIBUTE_READONLY : 0);
  const int error = ::GetFileType(handle) != FILE_TYPE_DISK           ? EACCES
                    : !sys::GetFileInformationByHandle(handle, &info) ? windows::errno_of(::GetLastError())
                    : (info.dwFileAttributes & refused) != 0          ? EACCES
                                                                      : 0;
  if (error != 0) {
    ::CloseHandle(handle);
    errno = error;
    return -1;
  }
  return windows::descriptor_of(handle, writing);
}

}  // namespace dosfiles
