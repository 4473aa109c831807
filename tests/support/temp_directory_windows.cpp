// A fresh directory under the system's temporary directory (TEMP's), named
// with random letters and made with CreateDirectoryW, which fails rather
// than take one that is there already.
#include <windows.h>

#include <random>
#include <string>
#include <system_error>

#include "tests/support/temp_directory.h"

namespace test_support {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), what);
}

std::wstring random_suffix(std::mt19937& random) {
  constexpr std::wstring_view kLetters = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::wstring suffix;
  for (int i = 0; i < 6; ++i) {
    suffix += kLetters[pick(random)];
  }
  return suffix;
}

// Read-only entries are made writable again, so that they can be removed.
void make_removable(const fs::path& dir) {
  std::error_code ignored;
  for (auto it = fs::recursive_directory_iterator(dir, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    const DWORD attributes = ::GetFileAttributesW(it->path().c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
      ::SetFileAttributesW(it->path().c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    }
  }
}

}  // namespace

TempDirectory::TempDirectory(std::string_view prefix) {
  std::mt19937 random(std::random_device{}());
  const std::wstring stem = (fs::temp_directory_path() / prefix).wstring() + L"-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring candidate = stem + random_suffix(random);
    if (::CreateDirectoryW(candidate.c_str(), nullptr)) {
      path_ = candidate;
      return;
    }
    if (::GetLastError() != ERROR_ALREADY_EXISTS) {
      break;
    }
  }
  fail("CreateDirectoryW " + (fs::temp_directory_path() / prefix).string());
}

TempDirectory::~TempDirectory() {
  make_removable(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempDirectory::clear() const {
  make_removable(path_);
  for (const auto& entry : fs::directory_iterator(path_)) {
    fs::remove_all(entry.path());
  }
}

// Windows has no descriptor of a directory to go back to: the previous
// directory is kept by its full name.
CurrentDirectory::CurrentDirectory(const fs::path& dir) : previous_(-1), previous_path_(fs::current_path()) {
  if (!::SetCurrentDirectoryW(dir.c_str())) {
    fail("SetCurrentDirectoryW " + dir.string());
  }
}

CurrentDirectory::~CurrentDirectory() { ::SetCurrentDirectoryW(previous_path_.c_str()); }

}  // namespace test_support
