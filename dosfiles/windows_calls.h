// What the Windows file layer's files share (none of them is seen by the
// programs): names between UTF-8 and Windows' UTF-16, Windows' errors as the
// errno values that the layer's callers take on every system, and the C
// library's descriptors of Windows' handles, which the headers hand out
// as plain ints.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace dosfiles::windows {

std::wstring wide(std::string_view utf8);
std::string narrow(std::wstring_view text);

// A sharing violation (another program holds the file open and shares it
// with no one) and a lock violation are an access denied, as every refusal
// of the system's is.
int errno_of(DWORD error);
// The other way, for a fault injected in errno's terms (file_faults.h): the
// Windows error that stands for it (EBUSY a sharing violation, EAGAIN a
// lock violation), else a general failure, which errno_of makes an EIO.
DWORD error_of(int error);
// errno set from GetLastError(); -1.
int failed();

// A descriptor that owns the handle (binary, so that the C library turns no
// line ends); -1 with errno set, the handle closed, where none can be had.
int descriptor_of(HANDLE handle, bool writing);
HANDLE handle_of(int fd);

}  // namespace dosfiles::windows
