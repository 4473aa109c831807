// Whether a drop file can hold a 2.0/g record, looked at through the user's
// own links without opening it, or once open; two open files compared a
// copy buffer at a time.
#include "dropfix/exit_files.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "dosfiles/file_io.h"
#include "dosfiles/link_target.h"
#include "dropfix/copy_file.h"
#include "dropfix/exit_records.h"
#include "dropfix/file_access.h"

namespace dropfix {

bool HoldsRecord20g(std::string_view name) {
  const dosfiles::LinkTarget target = dosfiles::follow_links(LocateName(name).name);
  dosfiles::Entry entry;
  return target.followed() && dosfiles::look_at(target.path, entry) == 0 &&
         entry.kind == dosfiles::EntryKind::file && entry.size >= kRecord20gSize;
}

bool HoldsRecord20g(const FileHandle& file) {
  const std::int64_t length = dosfiles::file_length(file.fd());
  return length >= 0 && static_cast<std::uintmax_t>(length) >= kRecord20gSize;
}

bool HoldsMoreThanARecord(const FileHandle& file) {
  const std::int64_t length = dosfiles::file_length(file.fd());
  return length < 0 || static_cast<std::uintmax_t>(length) > kRecord20gSize;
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
