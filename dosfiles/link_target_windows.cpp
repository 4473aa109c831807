// On Windows no link is followed: a name that is a reparse point (a
// symbolic link, a junction, a mount point or any other) is refused as a
// link of another user's is on Linux. Windows lets only administrators make
// symbolic links (or anyone in developer mode), and a door or a converter
// that a BBS runs as an administrator or as a service must not be led by
// one to read or overwrite a file chosen by whoever planted it; whose a
// link is cannot be told reliably (on a share, or under Wine, its owner is
// made up), so none is taken.
#include <windows.h>

#include "dosfiles/link_target.h"
#include "dosfiles/windows_calls.h"
#include "dosfiles/windows_system_calls.h"

namespace dosfiles {

LinkTarget follow_links(const std::string& name) {
  LinkTarget target{name, LinkRefusal::none, 0};
  const DWORD attributes = sys::GetFileAttributesW(windows::wide(name).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
      target.refusal = LinkRefusal::inspect;
      target.error = windows::errno_of(error);
    }
    return target;
  }
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    target.refusal = LinkRefusal::foreign;
  }
  return target;
}

}  // namespace dosfiles
