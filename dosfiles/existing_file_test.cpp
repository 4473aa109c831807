// What opens and what is refused, by what lies at the name: files, links,
// directories, pipes, read-only files, for reading and for writing.
#include "dosfiles/existing_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/in_temp_directory.h"
#include "tests/support/other_user.h"

namespace dosfiles {
namespace {

namespace fs = std::filesystem;
using test_support::put_file;

class ExistingFileTest : public test_support::InTempDirectory {
 protected:
  ExistingFileTest() : InTempDirectory("existing-file-test") {}
};

// What a successful open reads, or the errno of the refusal.
struct Opened {
  std::string text;
  int error = 0;
  bool operator==(const Opened&) const = default;
};

// Success and refusal come back in one value, so that a single comparison checks both. A read that
// fails leaves the text empty with error 0, which still differs from a case that expects content.
Opened open_and_read(const std::string& name, int flags) {
  errno = 0;
  const int fd = open_existing(name, flags);
  if (fd < 0) {
    return {"", errno};
  }
  char text[16] = {};
  // The buffer takes at most 15 bytes, more than the longest content in the table ("content", 7
  // bytes).
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  return {got > 0 ? std::string(text, static_cast<std::size_t>(got)) : "", 0};
}

struct Case {
  const char* what;
  // Runs once per case in an emptied directory; the reading and the writing open then both meet
  // what it made.
  std::function<void()> make;  // makes "name"
  Opened reading, writing;     // with O_RDONLY, with O_RDWR
};

void read_only_file() {
  put_file("name", "kept");
  // Mode 0440 has no write bit for anyone. The kernel would let root open such a file for writing,
  // so under root the EACCES comes from the check in open_existing itself.
  fs::permissions("name", fs::perms::owner_read | fs::perms::group_read);
}

const Case kCases[] = {
    {"a file", [] { put_file("name", "content"); }, {"content"}, {"content"}},
    {"the user's link to a file",
     [] {
       put_file("file", "linked");
       fs::create_symlink("file", "name");
     },
     {"linked"},
     {"linked"}},
    {"a read-only file, also for root", read_only_file, {"kept"}, {"", EACCES}},
    {"nothing of that name", [] {}, {"", ENOENT}, {"", ENOENT}},
    {"a directory", [] { fs::create_directory("name"); }, {"", EACCES}, {"", EACCES}},
    {"a pipe, never opened (no writer, yet no wait)",
     [] { ASSERT_EQ(::mkfifo("name", 0666), 0); },
     {"", EACCES},
     {"", EACCES}},
    {"the user's link to a directory",
     [] {
       fs::create_directory("folder");
       fs::create_symlink("folder", "name");
     },
     {"", EACCES},
     {"", EACCES}},
    {"a dangling link", [] { fs::create_symlink("missing", "name"); }, {"", EACCES}, {"", EACCES}},
    {"a loop of links", [] { fs::create_symlink("name", "name"); }, {"", EACCES}, {"", EACCES}},
};

TEST_F(ExistingFileTest, OpensOnlyARegularFileAndForWritingOnlyOneNotReadOnly) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // The cases reuse "name" and "file", so what the last one left has to go first. remove_all on
    // a link removes the link and does not follow it.
    for (const auto& entry : fs::directory_iterator(".")) {
      fs::remove_all(entry.path());
    }
    c.make();
    EXPECT_EQ(open_and_read("name", O_RDONLY), c.reading);
    // O_RDWR without O_TRUNC leaves the content alone, so the same text is expected as for
    // reading.
    EXPECT_EQ(open_and_read("name", O_RDWR), c.writing);
  }
}

TEST_F(ExistingFileTest, APathThroughAFileOrNothingGivesTheKernelsError) {
  put_file("file", "x");
  EXPECT_EQ(open_and_read("missing/name", O_RDONLY).error, ENOENT);
  // "file" exists but is no directory, hence ENOTDIR and not the EACCES of a refusal.
  EXPECT_EQ(open_and_read("file/name", O_RDONLY).error, ENOTDIR);
}

TEST_F(ExistingFileTest, AnotherUsersLinkIsRefused) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "only root can make another user's link";
  }
  put_file("file", "x");
  fs::create_symlink("file", "name");
  // lchown changes the link's own owner; chown would follow it and give away "file" instead.
  ASSERT_EQ(::lchown("name", test_support::kNobody, test_support::kNogroup), 0);
  EXPECT_EQ(open_and_read("name", O_RDONLY).error, EACCES);
}

}  // namespace
}  // namespace dosfiles
