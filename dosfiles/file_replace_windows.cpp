// The replacement on Windows. The rules are Linux's in Windows' terms:
// refused untouched are a reparse point (link_target.h), a name that is no
// file, a file with the read-only attribute, one this user may not write,
// and one that another program holds open without sharing it (in_use, an
// access denied). The new bytes go to a file made beside the old one
// (CREATE_NEW, so a planted name is never taken over; named as on Linux,
// unfinished_files.h), are flushed (FlushFileBuffers), and take the old
// one's place: ReplaceFileW over a file that is there, which keeps the old
// file's attributes, security (ACL), streams and short name in the new one;
// MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) where
// there was none (or where ReplaceFileW has taken the old one away and not
// moved the new one in). A file with other hard links is rewritten in
// place, as on Linux, so that every name keeps seeing it; so is one in a
// directory where no new file can be made for this user. What Linux needs
// besides (owners by number, extended attributes, the directory flushed) has
// no part here: Windows keeps them with the file, or MOVEFILE_WRITE_THROUGH
// does it.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>

#include "dosfiles/file_replace.h"
#include "dosfiles/link_target.h"
#include "dosfiles/unfinished_files.h"
#include "dosfiles/windows_calls.h"
#include "dosfiles/windows_system_calls.h"

namespace dosfiles {

namespace {

using windows::wide;

ReplaceResult failed(ReplaceFailure failure, int error) { return ReplaceResult{failure, error}; }
ReplaceResult failed_now(ReplaceFailure failure) {
  return failed(failure, windows::errno_of(::GetLastError()));
}

// The attributes a file keeps through a replacement.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr int kNameAttempts = 100;

struct Target {
  std::string path;
  std::string directory;
  std::string leaf;
  bool exists = false;
  DWORD attributes = 0;
  DWORD links = 1;
};

// The existing file opened as a replacement will need it: written, and
// removed from its name. What keeps that from happening is a refusal.
ReplaceResult try_target(Target& target) {
  HANDLE handle = sys::CreateFileW(wide(target.path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    switch (::GetLastError()) {
      case ERROR_SHARING_VIOLATION:
      case ERROR_LOCK_VIOLATION: return failed(ReplaceFailure::in_use, 0);
      case ERROR_ACCESS_DENIED: return failed(ReplaceFailure::not_writable, 0);
      default: return failed_now(ReplaceFailure::inspect);
    }
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL known = sys::GetFileInformationByHandle(handle, &info);
  ::CloseHandle(handle);
  if (!known) {
    return failed_now(ReplaceFailure::inspect);
  }
  target.links = info.nNumberOfLinks;
  return {};
}

ReplaceResult inspect_target(const std::string& name, Target& target) {
  const LinkTarget link = follow_links(name);
  if (link.refusal == LinkRefusal::foreign) {
    return failed(ReplaceFailure::foreign_link, 0);
  }
  if (!link.followed()) {
    return failed(ReplaceFailure::inspect, link.error);
  }
  const std::filesystem::path path(link.path);
  target.path = link.path;
  target.directory = path.has_parent_path() ? path.parent_path().string() : ".";
  target.leaf = path.filename().string();
  target.attributes = sys::GetFileAttributesW(wide(target.path).c_str());
  if (target.attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) {
      return failed(ReplaceFailure::inspect, windows::errno_of(error));
    }
    return {};
  }
  if ((target.attributes &
       (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    return failed(ReplaceFailure::not_a_file, 0);
  }
  if ((target.attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return failed(ReplaceFailure::read_only_file, 0);
  }
  target.exists = true;
  return try_target(target);
}

// "dir/.SKIM.CFG.a1B2c3.new": the pattern's six X's made random letters
// and digits.
std::string new_file_name(const Target& target, std::mt19937& random) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = unfinished_file_pattern(target.directory, target.leaf);
  const std::size_t at = name.size() - static_cast<std::size_t>(unfinished_file_suffix_length()) - 6;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  for (std::size_t i = at; i < at + 6; ++i) {
    name[i] = kLetters[pick(random)];
  }
  return name;
}

// The attributes the new file is made with: those of `like`, else the old
// file's (which ReplaceFileW keeps as well), else a new file's.
DWORD attributes_for(const Target& target, int like) {
  if (like >= 0) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (sys::GetFileInformationByHandle(windows::handle_of(like), &info)) {
      return (info.dwFileAttributes & kKeptAttributes) | FILE_ATTRIBUTE_NORMAL;
    }
  }
  if (target.exists) {
    return (target.attributes & kKeptAttributes) | FILE_ATTRIBUTE_NORMAL;
  }
  return FILE_ATTRIBUTE_NORMAL;
}

int open_in_place(const Target& target) {
  HANDLE handle = sys::CreateFileW(wide(target.path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return windows::failed();
  }
  return windows::descriptor_of(handle, true);
}

std::wstring full_path(const std::string& name) {
  const std::wstring relative = wide(name);
  std::wstring full(::GetFullPathNameW(relative.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(::GetFullPathNameW(relative.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  return full.empty() ? relative : full;
}

// The new file in the old one's place. ReplaceFileW that has taken the old
// file away but not moved the new one in leaves the name empty: the move
// fills it. Full paths, which Wine's ReplaceFileW needs; the attributes the
// new file was made with given again after, where Wine's has dropped them.
bool put_in_place(const std::string& from_name, const std::string& to_name, bool exists) {
  const std::wstring from = full_path(from_name);
  const std::wstring to = full_path(to_name);
  const DWORD attributes = sys::GetFileAttributesW(from.c_str());
  bool moved = false;
  if (exists) {
    moved = sys::ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                              nullptr);
    if (!moved && ::GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
      return false;
    }
  }
  if (!moved &&
      !sys::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return false;
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && sys::GetFileAttributesW(to.c_str()) != attributes) {
    sys::SetFileAttributesW(to.c_str(), attributes);
  }
  return true;
}

}  // namespace

ReplaceResult FileReplacement::begin(const std::string& name, int like) {
  abandon();
  Target target;
  if (ReplaceResult refused = inspect_target(name, target); !refused.done()) {
    return refused;
  }
  target_ = target.path;
  directory_ = target.directory;
  replaces_ = target.exists;
  if (target.exists && target.links > 1) {
    const int fd = open_in_place(target);
    return fd < 0 ? failed(ReplaceFailure::open_in_place, errno) : rewrite_in_place(fd, 0);
  }
  const DWORD attributes = attributes_for(target, like);
  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string candidate = new_file_name(target, random);
    HANDLE handle = sys::CreateFileW(wide(candidate).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                     CREATE_NEW, attributes, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      fd_ = windows::descriptor_of(handle, true);
      if (fd_ < 0) {
        sys::DeleteFileW(wide(candidate).c_str());
        return failed(ReplaceFailure::create, errno);
      }
      temporary_ = std::move(candidate);
      return {};
    }
    if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS) {
      break;
    }
  }
  const int error = windows::errno_of(::GetLastError());
  // A sysop may let the door's user write its file but not the directory.
  if (target.exists && error == EACCES) {
    if (const int fd = open_in_place(target); fd >= 0) {
      return rewrite_in_place(fd, 0);
    }
  }
  return failed(ReplaceFailure::create, error);
}

ReplaceResult FileReplacement::rewrite_in_place(int fd, off_t length) {
  fd_ = fd;
  in_place_ = true;
  written_ = 0;
  reserved_ = static_cast<std::uintmax_t>(length);
  return {};
}

ReplaceResult FileReplacement::write(std::span<const std::uint8_t> bytes, std::size_t& written) {
  written = 0;
  while (written < bytes.size()) {
    DWORD put = 0;
    const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1U << 30));
    if (!sys::WriteFile(windows::handle_of(fd_), bytes.data() + written, size, &put, nullptr)) {
      return failed_now(ReplaceFailure::write);
    }
    if (put == 0) {
      return failed(ReplaceFailure::write, ENOSPC);
    }
    written += put;
    written_ += put;
  }
  return {};
}

ReplaceResult FileReplacement::commit() {
  ReplaceResult result;
  HANDLE handle = windows::handle_of(fd_);
  if (in_place_) {
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(written_);
    if (!::SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) || !sys::SetEndOfFile(handle)) {
      result = failed_now(ReplaceFailure::write);
    }
  }
  if (result.done() && !sys::FlushFileBuffers(handle)) {
    result = failed_now(ReplaceFailure::sync);
  }
  const int closing = fd_;
  fd_ = -1;
  if (sys::close(closing) != 0 && result.done()) {
    result = failed(ReplaceFailure::write, errno);
  }
  if (in_place_) {
    in_place_ = false;
    return result;
  }
  if (result.done() && !put_in_place(temporary_, target_, replaces_)) {
    const DWORD error = ::GetLastError();
    result = error == ERROR_SHARING_VIOLATION || error == ERROR_UNABLE_TO_REMOVE_REPLACED
                 ? failed(ReplaceFailure::in_use, 0)
                 : failed(ReplaceFailure::rename, windows::errno_of(error));
  }
  if (!result.done()) {
    abandon();
    return result;
  }
  temporary_.clear();
  return result;
}

void FileReplacement::abandon() {
  if (fd_ >= 0) {
    sys::close(fd_);
    fd_ = -1;
  }
  in_place_ = false;
  if (!temporary_.empty()) {
    sys::DeleteFileW(wide(temporary_).c_str());
    temporary_.clear();
  }
}

}  // namespace dosfiles
