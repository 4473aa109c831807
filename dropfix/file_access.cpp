// The converter's file services as system calls: the open through the
// shared rules (dosfiles/existing_file.h), reads that run until they have
// their bytes, the erase under the read-only rule, and the directory search
// by name (the shared case-blind lookup, dosfiles/file_lookup.h, of a name
// cut to its 79 characters).
#include "dropfix/file_access.h"

#include <fcntl.h>

#include <cerrno>

#include "dosfiles/existing_file.h"
#include "dosfiles/file_io.h"
#include "dosfiles/file_lookup.h"
#include "dropfix/dos_error.h"

namespace dropfix {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) {
      dosfiles::close_file(fd_);
    }
    fd_ = other.Release();
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) {
    dosfiles::close_file(fd_);
  }
}

int FileHandle::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

// Opened for writing too, as DOS opens an existing file: a read-only one
// cannot be opened (dosfiles/existing_file.h).
std::uint8_t OpenExisting(const std::string& name, FileHandle& file) {
  const int fd = dosfiles::open_existing(name, O_RDWR);
  if (fd < 0) {
    return CodeForAccess(errno);
  }
  file = FileHandle(fd);
  return 0;
}

std::uint8_t ReadBlock(FileHandle& file, std::span<std::uint8_t> buffer, std::size_t& count) {
  count = 0;
  while (count < buffer.size()) {
    const std::int64_t got = dosfiles::read_some(file.fd(), buffer.data() + count, buffer.size() - count);
    if (got < 0) {
      return kShortRead;
    }
    if (got == 0) {
      break;
    }
    count += static_cast<std::size_t>(got);
  }
  return 0;
}

std::uint8_t ReadRecord(FileHandle& file, std::span<std::uint8_t> record) {
  std::size_t count = 0;
  if (const std::uint8_t code = ReadBlock(file, record, count); code != 0) {
    return code;
  }
  return count == record.size() ? 0 : kShortRead;
}

std::uint8_t CloseFile(FileHandle& file) {
  if (dosfiles::close_file(file.Release()) != 0) {
    return CodeForFlush(errno);
  }
  return 0;
}

std::uint8_t EraseFile(const std::string& name) {
  if (dosfiles::erase_entry(name) != 0) {
    return CodeForAccess(errno);
  }
  return 0;
}

std::uint8_t CheckDirectoryChangeable() {
  const int error = dosfiles::directory_changeable();
  return error == 0 ? 0 : CodeForAccess(error);
}

FoundName LocateName(std::string_view wanted) {
  const std::string_view cut = wanted.substr(0, kMaxNameLength);
  dosfiles::Lookup found = dosfiles::look_up(cut);
  if (found.name) {
    return {std::move(*found.name), true, 0};
  }
  return {std::string(cut), false, found.error};
}

bool FileExists(std::string_view name) { return LocateName(name).exists; }

}  // namespace dropfix
