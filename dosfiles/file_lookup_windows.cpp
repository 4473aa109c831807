// Windows' names are found whatever their case by Windows itself: the
// directory search gives the entry's own spelling, which a replaced file
// keeps.
#include <windows.h>

#include "dosfiles/file_lookup.h"
#include "dosfiles/windows_calls.h"
#include "dosfiles/windows_system_calls.h"

namespace dosfiles {

Lookup look_up(std::string_view wanted) {
  // A name with a wildcard is a pattern to the search, and no file's name.
  if (wanted.empty() || wanted.find_first_of("*?") != std::string_view::npos) {
    return {};
  }
  WIN32_FIND_DATAW found{};
  HANDLE search = sys::FindFirstFileExW(windows::wide(wanted).c_str(), FindExInfoBasic, &found,
                                        FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) {
    // Only an absent name (or one that no file can have) is no file; a
    // directory that cannot be searched leaves open whether it is there.
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME) {
      return {};
    }
    return {std::nullopt, windows::errno_of(error)};
  }
  ::FindClose(search);
  std::string name = windows::narrow(found.cFileName);
  // Found by its short (8.3) name, the entry is there under a longer one:
  // the name asked for still names it.
  if (!same_name_ignoring_case(name, wanted)) {
    return {std::string(wanted), 0};
  }
  return {name, 0};
}

}  // namespace dosfiles
