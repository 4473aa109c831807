// mkdtemp under std::filesystem::temp_directory_path(), which is TMPDIR's
// directory when that is set.
#include "tests/support/temp_directory.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace test_support {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Every directory below `dir` writable and searchable again, so that its
// entries can be removed.
void make_removable(const fs::path& dir) {
  std::error_code ignored;
  // The top directory comes first: without read and search permission the iterator below could not
  // list it.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto it = fs::recursive_directory_iterator(dir, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    // is_directory follows links, so without the second test a link's target outside the tree
    // would have its permissions changed.
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
}

}  // namespace

TempDirectory::TempDirectory(std::string_view prefix) {
  std::string pattern = (fs::temp_directory_path() / prefix).string() + "-XXXXXX";
  // mkdtemp writes the name it chose over the X's in place, so afterwards pattern is the path.
  if (::mkdtemp(pattern.data()) == nullptr) {
    fail("mkdtemp " + pattern);
  }
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  make_removable(path_);
  // A destructor must not throw, so a failed removal goes unreported; clear() does throw.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempDirectory::clear() const {
  make_removable(path_);
  for (const auto& entry : fs::directory_iterator(path_)) {
    fs::remove_all(entry.path());
  }
}

CurrentDirectory::CurrentDirectory(const fs::path& dir)
    : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (previous_ < 0) {
    fail("open the current directory");
  }
  if (::chdir(dir.c_str()) != 0) {
    ::close(previous_);
    fail("chdir " + dir.string());
  }
}

// InTempDirectory declares here_ after dir_, so this runs first and the process has left the
// directory before it is removed.
CurrentDirectory::~CurrentDirectory() {
  [[maybe_unused]] const int back = ::fchdir(previous_);
  ::close(previous_);
}

}  // namespace test_support
