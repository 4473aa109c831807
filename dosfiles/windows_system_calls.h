// The calls to the system through which Windows' file layer reaches its
// files, the Windows twin of system_calls.h: the Windows functions of the
// same names, each first asking file_faults.h whether it is to fail. One
// that is to fail does nothing and returns as Windows does on an error
// (INVALID_HANDLE_VALUE, INVALID_FILE_ATTRIBUTES, FALSE), with the error
// the fault names given to SetLastError in Windows' terms (an access
// denied for EACCES, a sharing violation for EBUSY, a lock violation for
// EWOULDBLOCK, a full disk for ENOSPC; a general failure, EIO again to the
// layer, for one Windows has no word for), except close, which lets the
// descriptor go first.
#pragma once

#include <windows.h>

namespace dosfiles::sys {

// status
DWORD GetFileAttributesW(LPCWSTR path);
BOOL GetFileAttributesExW(LPCWSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID data);
BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION info);
BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size);
// access: the security that the directory's rights are read from
BOOL GetFileSecurityW(LPCWSTR path, SECURITY_INFORMATION wanted, PSECURITY_DESCRIPTOR descriptor, DWORD size,
                      LPDWORD needed);
// open (an existing file, OPEN_EXISTING or OPEN_ALWAYS) or create (CREATE_NEW)
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                   DWORD disposition, DWORD flags, HANDLE model);
// read, write, truncate (the end of the file set where it is), flush, close
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD size, LPDWORD got, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD size, LPDWORD put, LPOVERLAPPED overlapped);
BOOL SetEndOfFile(HANDLE file);
BOOL FlushFileBuffers(HANDLE file);
int close(int fd);
// rename: the new file put in the old one's place
BOOL ReplaceFileW(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID exclude,
                  LPVOID reserved);
BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags);
// remove
BOOL DeleteFileW(LPCWSTR path);
// list
HANDLE FindFirstFileExW(LPCWSTR pattern, FINDEX_INFO_LEVELS level, LPVOID data, FINDEX_SEARCH_OPS search,
                        LPVOID filter, DWORD flags);
BOOL FindNextFileW(HANDLE search, LPWIN32_FIND_DATAW data);
// lock
BOOL LockFileEx(HANDLE file, DWORD flags, DWORD reserved, DWORD low, DWORD high, LPOVERLAPPED at);
BOOL UnlockFileEx(HANDLE file, DWORD reserved, DWORD low, DWORD high, LPOVERLAPPED at);
// set_attribute: the file's attributes (hidden, system, archive ...)
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes);

}  // namespace dosfiles::sys
