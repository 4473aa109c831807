// Each call asks for its fault first, as POSIX's do (system_calls.cpp);
// with no hook installed that is one test of a pointer before the call.
#include "dosfiles/windows_system_calls.h"

#include <io.h>
#include <windows.h>

#include <cerrno>

#include "dosfiles/file_faults.h"
#include "dosfiles/windows_calls.h"

namespace dosfiles::sys {

namespace {

// True, with the error given to SetLastError (and errno), when the call is
// to fail.
bool fails(FileCall call) {
  const int error = injected_fault(call);
  if (error == 0) {
    return false;
  }
  ::SetLastError(windows::error_of(error));
  errno = error;
  return true;
}

}  // namespace

DWORD GetFileAttributesW(LPCWSTR path) {
  return fails(FileCall::status) ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(path);
}

BOOL GetFileAttributesExW(LPCWSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID data) {
  return fails(FileCall::status) ? FALSE : ::GetFileAttributesExW(path, level, data);
}

BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION info) {
  return fails(FileCall::status) ? FALSE : ::GetFileInformationByHandle(file, info);
}

BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size) {
  return fails(FileCall::status) ? FALSE : ::GetFileSizeEx(file, size);
}

BOOL GetFileSecurityW(LPCWSTR path, SECURITY_INFORMATION wanted, PSECURITY_DESCRIPTOR descriptor, DWORD size,
                      LPDWORD needed) {
  return fails(FileCall::access) ? FALSE : ::GetFileSecurityW(path, wanted, descriptor, size, needed);
}

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                   DWORD disposition, DWORD flags, HANDLE model) {
  const FileCall call = disposition == CREATE_NEW ? FileCall::create : FileCall::open;
  return fails(call) ? INVALID_HANDLE_VALUE
                     : ::CreateFileW(path, access, sharing, security, disposition, flags, model);
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD size, LPDWORD got, LPOVERLAPPED overlapped) {
  return fails(FileCall::read) ? FALSE : ::ReadFile(file, buffer, size, got, overlapped);
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD size, LPDWORD put, LPOVERLAPPED overlapped) {
  return fails(FileCall::write) ? FALSE : ::WriteFile(file, buffer, size, put, overlapped);
}

BOOL SetEndOfFile(HANDLE file) { return fails(FileCall::truncate) ? FALSE : ::SetEndOfFile(file); }

BOOL FlushFileBuffers(HANDLE file) { return fails(FileCall::flush) ? FALSE : ::FlushFileBuffers(file); }

int close(int fd) {
  const int closed = ::_close(fd);
  return fails(FileCall::close) ? -1 : closed;
}

BOOL ReplaceFileW(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID exclude,
                  LPVOID reserved) {
  return fails(FileCall::rename) ? FALSE
                                 : ::ReplaceFileW(replaced, replacement, backup, flags, exclude, reserved);
}

BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  return fails(FileCall::rename) ? FALSE : ::MoveFileExW(from, to, flags);
}

BOOL DeleteFileW(LPCWSTR path) { return fails(FileCall::remove) ? FALSE : ::DeleteFileW(path); }

HANDLE FindFirstFileExW(LPCWSTR pattern, FINDEX_INFO_LEVELS level, LPVOID data, FINDEX_SEARCH_OPS search,
                        LPVOID filter, DWORD flags) {
  return fails(FileCall::list) ? INVALID_HANDLE_VALUE
                               : ::FindFirstFileExW(pattern, level, data, search, filter, flags);
}

BOOL FindNextFileW(HANDLE search, LPWIN32_FIND_DATAW data) {
  return fails(FileCall::list) ? FALSE : ::FindNextFileW(search, data);
}

BOOL LockFileEx(HANDLE file, DWORD flags, DWORD reserved, DWORD low, DWORD high, LPOVERLAPPED at) {
  return fails(FileCall::lock) ? FALSE : ::LockFileEx(file, flags, reserved, low, high, at);
}

BOOL UnlockFileEx(HANDLE file, DWORD reserved, DWORD low, DWORD high, LPOVERLAPPED at) {
  return fails(FileCall::lock) ? FALSE : ::UnlockFileEx(file, reserved, low, high, at);
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
  return fails(FileCall::set_attribute) ? FALSE : ::SetFileAttributesW(path, attributes);
}

}  // namespace dosfiles::sys
