// Whether a drop file can hold a 2.0/g record, looked at through the user's
// own links without opening it, or once open; two open files compared a
// copy buffer at a time.
#include "dropfix/exit_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "dosfiles/link_target.h"
#include "dosfiles/system_calls.h"
#include "dropfix/copy_file.h"
#include "dropfix/exit_records.h"
#include "dropfix/file_access.h"

namespace dropfix {

bool HoldsRecord20g(std::string_view name) {
  const dosfiles::LinkTarget target = dosfiles::follow_links(LocateName(name).name);
  struct stat st {};
  return target.followed() && dosfiles::sys::lstat(target.path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         static_cast<std::uintmax_t>(st.st_size) >= kRecord20gSize;
}

bool HoldsRecord20g(const FileHandle& file) {
  struct stat st {};
  return dosfiles::sys::fstat(file.fd(), &st) == 0 &&
         static_cast<std::uintmax_t>(st.st_size) >= kRecord20gSize;
}

bool HoldsMoreThanARecord(const FileHandle& file) {
  struct stat st {};
  return dosfiles::sys::fstat(file.fd(), &st) != 0 ||
         static_cast<std::uintmax_t>(st.st_size) > kRecord20gSize;
}

std::uint8_t SameBytes(FileHandle& one, FileHandle& other, bool& same) {
  std::array<std::uint8_t, kCopyBufferSize> a;
  std::array<std::uint8_t, kCopyBufferSize> b;
  for (;;) {
    std::size_t got_a = 0;
    std::size_t got_b = 0;
    if (const std::uint8_t code = ReadBlock(one, a, got_a); code != 0) {
      return code;
    }
    if (const std::uint8_t code = ReadBlock(other, b, got_b); code != 0) {
      return code;
    }
    same = got_a == got_b && std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(got_a), b.begin());
    if (!same || got_a == 0) {
      return 0;
    }
  }
}

}  // namespace dropfix
