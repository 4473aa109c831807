// The converter's file services over the current directory, in DOS terms:
// an existing file is opened for reading and writing, and one with none of
// its write permission bits set counts as read-only and cannot be opened or
// erased, even for root; nor can anything be erased in a read-only directory
// (dosfiles/read_only.h). Only a regular file is ever opened: a pipe, a
// device or a socket, also behind a link, is an access that is denied, at
// once and without blocking. A name that is a link of the user's own is
// opened through; any other link is an access that is denied
// (dosfiles/existing_file.h). Every call returns 0 or a DOS-style error code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dropfix {

// An open file; closed on destruction unless Close was called.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  int fd() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  int Release();

 private:
  int fd_ = -1;
};

std::uint8_t OpenExisting(const std::string& name, FileHandle& file);

// Exactly record.size() bytes from the current position; fewer is 100.
std::uint8_t ReadRecord(FileHandle& file, std::span<std::uint8_t> record);

// Up to buffer.size() bytes; count gets the number read (0 at the end).
std::uint8_t ReadBlock(FileHandle& file, std::span<std::uint8_t> buffer, std::size_t& count);

std::uint8_t CloseFile(FileHandle& file);

// Removes the entry by name: a link is removed, not what it points to.
std::uint8_t EraseFile(const std::string& name);

// 0 when the user may make and remove entries in the current directory
// (the kernel's right, not the read-only rule), else the code an erase
// there would meet.
std::uint8_t CheckDirectoryChangeable();

// The directory search for the drop files' names in the current directory,
// found whatever their letter case (dosfiles/file_lookup.h): an entry of
// exactly the name wins, otherwise an entry that differs only in the case of
// ASCII letters. A name is cut to its first 79 characters first. Any entry
// counts (a directory, a hidden or read-only file, a link); any failure of
// the search counts as not found.
inline constexpr std::size_t kMaxNameLength = 79;

struct FoundName {
  std::string name;     // the entry's own spelling, or the wanted one when none
  bool exists = false;  // an entry of any kind, a directory or a link included
  // The errno of a search that failed, which leaves open whether the file
  // is there in another case: a file replaced must not be made anew beside
  // it under the wanted spelling.
  int error = 0;
};

FoundName LocateName(std::string_view wanted);

// Whether the search finds an entry of the name.
bool FileExists(std::string_view name);

}  // namespace dropfix
