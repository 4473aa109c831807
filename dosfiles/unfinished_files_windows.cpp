// One pass of FindFirstFileExW over the directory; files only (no directory,
// no reparse point), removed by name with DeleteFileW.
#include <windows.h>

#include <algorithm>

#include "dosfiles/unfinished_files.h"
#include "dosfiles/windows_calls.h"
#include "dosfiles/windows_system_calls.h"

namespace dosfiles {

void remove_unfinished_files(const std::string& directory, std::span<const std::string> leaves) {
  const std::string prefix = directory == "." ? "" : directory + "\\";
  WIN32_FIND_DATAW entry{};
  HANDLE search = sys::FindFirstFileExW(windows::wide(prefix + "*").c_str(), FindExInfoBasic, &entry,
                                        FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) {
    return;
  }
  do {
    const std::string name = windows::narrow(entry.cFileName);
    const bool ours = std::any_of(leaves.begin(), leaves.end(),
                                  [&](const std::string& leaf) { return is_unfinished_file_of(name, leaf); });
    const DWORD not_files = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    if (ours && (entry.dwFileAttributes & not_files) == 0) {
      sys::DeleteFileW(windows::wide(prefix + name).c_str());
    }
  } while (sys::FindNextFileW(search, &entry));
  ::FindClose(search);
}

}  // namespace dosfiles
