// The file services of file_io.h as Windows calls: the entry's attributes
// (a reparse point is a link, not followed), ReadFile, DeleteFileW (which
// refuses a read-only file and a file that another program holds open
// without sharing it for deletion, both an access denied), and the
// directory's rights checked against the process's token; a file's
// identity from its handle (the volume's serial number and the file index).
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "dosfiles/file_io.h"
#include "dosfiles/windows_calls.h"
#include "dosfiles/windows_system_calls.h"

namespace dosfiles {

namespace {

EntryKind kind_of(DWORD attributes) {
  if ((attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) != 0) {
    return EntryKind::other;
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::directory : EntryKind::file;
}

// Whether the token of this process may make and remove entries in the
// directory whose security is `descriptor`.
bool may_change(PSECURITY_DESCRIPTOR descriptor) {
  HANDLE process_token = nullptr;
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY, &process_token)) {
    return true;
  }
  const BOOL duplicated = ::DuplicateToken(process_token, SecurityImpersonation, &token);
  ::CloseHandle(process_token);
  if (!duplicated) {
    return true;
  }
  GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
  DWORD wanted = FILE_ADD_FILE | FILE_DELETE_CHILD;
  ::MapGenericMask(&wanted, &mapping);
  PRIVILEGE_SET privileges{};
  DWORD privileges_size = sizeof privileges;
  DWORD granted = 0;
  BOOL allowed = TRUE;
  const BOOL checked =
      ::AccessCheck(descriptor, token, wanted, &mapping, &privileges, &privileges_size, &granted, &allowed);
  ::CloseHandle(token);
  return !checked || allowed;
}

}  // namespace

int look_at(const std::string& path, Entry& entry) {
  entry = Entry{};
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!sys::GetFileAttributesExW(windows::wide(path).c_str(), GetFileExInfoStandard, &data)) {
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : windows::errno_of(error);
  }
  entry.kind = kind_of(data.dwFileAttributes);
  entry.size = (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return 0;
}

std::int64_t file_length(int fd) {
  LARGE_INTEGER size{};
  if (!sys::GetFileSizeEx(windows::handle_of(fd), &size)) {
    return windows::failed();
  }
  return size.QuadPart;
}

std::int64_t read_some(int fd, void* buffer, std::size_t size) {
  DWORD got = 0;
  if (!sys::ReadFile(windows::handle_of(fd), buffer,
                     static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30)), &got, nullptr)) {
    return windows::failed();
  }
  return got;
}

int close_file(int fd) { return sys::close(fd) == 0 ? 0 : -1; }

// The read-only attribute looked at first: DeleteFileW refuses such a file,
// but Wine's, run by root, would not.
int erase_entry(const std::string& name) {
  const std::wstring path = windows::wide(name);
  const DWORD attributes = sys::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    errno = EACCES;
    return -1;
  }
  return sys::DeleteFileW(path.c_str()) ? 0 : windows::failed();
}

// Anything that keeps the rights from being read leaves the answer to the
// erase that follows.
int directory_changeable() {
  const SECURITY_INFORMATION wanted =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  DWORD size = 0;
  sys::GetFileSecurityW(L".", wanted, nullptr, 0, &size);
  if (size == 0) {
    return 0;
  }
  std::string descriptor(size, '\0');
  if (!sys::GetFileSecurityW(L".", wanted, descriptor.data(), size, &size)) {
    return 0;
  }
  return may_change(descriptor.data()) ? 0 : EACCES;
}

// A directory's handle needs FILE_FLAG_BACKUP_SEMANTICS; no access is asked
// for, and every sharing given, so that no other program is kept out.
bool identify(const std::string& path, Identity& identity) {
  HANDLE handle =
      sys::CreateFileW(windows::wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return false;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL known = sys::GetFileInformationByHandle(handle, &info);
  ::CloseHandle(handle);
  if (!known) {
    return false;
  }
  identity = {info.dwVolumeSerialNumber,
              (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
  return true;
}

bool is_room_error(int error) { return error == ENOSPC || error == EFBIG; }

}  // namespace dosfiles
