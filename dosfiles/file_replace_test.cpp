// Replacing a file of the current directory: what is put in place, what is
// refused untouched (also for root, which these tests run as in CI), and
// that a failure at any step leaves the old file and nothing beside it.
#include "dosfiles/file_replace.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/file_size_limit.h"
#include "tests/support/in_temp_directory.h"

namespace dosfiles {
namespace {

namespace fs = std::filesystem;
using test_support::entries;
using test_support::file_bytes;
using test_support::put_file;
using Names = std::vector<std::string>;

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

mode_t mode_of(const char* name) {
  struct stat info {};
  EXPECT_EQ(::lstat(name, &info), 0) << name;
  return info.st_mode & 07777;
}

class FileReplace : public test_support::InTempDirectory {};

TEST_F(FileReplace, ANewFileTakesTheUmask) {
  const mode_t mask = ::umask(027);
  const ReplaceResult result = replace_file("new.dat", bytes_of("fresh"));
  ::umask(mask);
  EXPECT_TRUE(result.done());
  EXPECT_EQ(file_bytes("new.dat"), "fresh");
  EXPECT_EQ(mode_of("new.dat"), 0640u);
  EXPECT_EQ(entries(), Names{"new.dat"});
}

TEST_F(FileReplace, AReplacedFileKeepsItsPermissionBits) {
  for (const mode_t mode : {0600u, 0640u, 0604u, 0666u, 0200u}) {
    put_file("data", "old content, longer than the new");
    ASSERT_EQ(::chmod("data", mode), 0);
    EXPECT_TRUE(replace_file("data", bytes_of("new")).done()) << std::oct << mode;
    EXPECT_EQ(mode_of("data"), mode);
    ::chmod("data", 0600);
    EXPECT_EQ(file_bytes("data"), "new");
    EXPECT_EQ(entries(), Names{"data"});
  }
}

TEST_F(FileReplace, ALinkIsReplacedNeverWrittenThrough) {
  put_file("elsewhere", "precious");
  fs::create_symlink("elsewhere", "link");
  fs::create_symlink("/nonexistent/target", "dangling");
  for (const char* name : {"link", "dangling"}) {
    EXPECT_TRUE(replace_file(name, bytes_of("new")).done()) << name;
    EXPECT_FALSE(fs::is_symlink(name)) << name;
    EXPECT_EQ(file_bytes(name), "new") << name;
  }
  EXPECT_EQ(file_bytes("elsewhere"), "precious");
}

struct Refusal {
  const char* what;
  std::function<void()> make;  // makes "target", or the directory, so
  ReplaceFailure failure;
};

void make_socket(const char* name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

const Refusal kRefusals[] = {
    {"read-only file",
     [] {
       put_file("target", "old");
       ::chmod("target", 0444);
     },
     ReplaceFailure::read_only_file},
    {"file without any bits",
     [] {
       put_file("target", "old");
       ::chmod("target", 0);
     },
     ReplaceFailure::read_only_file},
    {"read-only executable",
     [] {
       put_file("target", "old");
       ::chmod("target", 0555);
     },
     ReplaceFailure::read_only_file},
    {"directory", [] { fs::create_directory("target"); }, ReplaceFailure::not_a_file},
    {"named pipe", [] { ::mkfifo("target", 0666); }, ReplaceFailure::not_a_file},
    {"socket", [] { make_socket("target"); }, ReplaceFailure::not_a_file},
    {"link to a device", [] { fs::create_symlink("/dev/zero", "target"); }, ReplaceFailure::not_a_file},
    {"link to a directory", [] { fs::create_symlink(".", "target"); }, ReplaceFailure::not_a_file},
    {"file in a read-only directory",
     [] {
       put_file("target", "old");
       ::chmod(".", 0555);
     },
     ReplaceFailure::read_only_directory},
    {"no file in a read-only directory", [] { ::chmod(".", 0500); }, ReplaceFailure::read_only_directory},
};

TEST_F(FileReplace, RefusesAndTouchesNothing) {
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.what);
    test_support::TempDirectory case_dir("dosfiles-refusal");
    test_support::CurrentDirectory in(case_dir.path());
    r.make();
    const Names before = entries();
    const auto old = file_bytes("target");
    FileReplacement replacement;
    const ReplaceResult result = replacement.begin("target");
    EXPECT_EQ(result.failure, r.failure);
    EXPECT_EQ(result.error, 0);
    EXPECT_TRUE(result.refused());
    EXPECT_EQ(replacement.fd(), -1);
    EXPECT_EQ(entries(), before);
    ::chmod(".", 0700);
    EXPECT_EQ(file_bytes("target"), old);
  }
}

TEST_F(FileReplace, AFullDiskLeavesTheOldFileAndNothingBesideIt) {
  const std::string big(5000, 'x');
  for (const rlim_t limit : {0u, 1000u, 4999u}) {
    put_file("data", "old");
    ReplaceResult result;
    {
      test_support::FileSizeLimit full(limit);
      result = replace_file("data", bytes_of(big));
    }
    EXPECT_EQ(result.failure, ReplaceFailure::write) << limit;
    EXPECT_EQ(result.error, EFBIG) << limit;
    EXPECT_FALSE(result.refused());
    EXPECT_EQ(file_bytes("data"), "old");
    EXPECT_EQ(entries(), Names{"data"});
  }
}

TEST_F(FileReplace, WritesInPiecesAndCountsWhatArrived) {
  put_file("data", "old");
  FileReplacement replacement;
  ASSERT_TRUE(replacement.begin("data").done());
  EXPECT_GE(replacement.fd(), 0);
  std::size_t written = 0;
  EXPECT_TRUE(replacement.write(bytes_of("one "), written).done());
  EXPECT_EQ(written, 4u);
  {
    test_support::FileSizeLimit full(6);
    EXPECT_EQ(replacement.write(bytes_of("two"), written).error, EFBIG);
    EXPECT_EQ(written, 2u);
  }
  EXPECT_EQ(file_bytes("data"), "old");  // nothing in place before the commit
  ASSERT_TRUE(replacement.commit().done());
  EXPECT_EQ(replacement.fd(), -1);
  EXPECT_EQ(file_bytes("data"), "one tw");
  EXPECT_EQ(entries(), Names{"data"});
}

TEST_F(FileReplace, AReplacementNotCommittedLeavesTheOldFile) {
  put_file("data", "old");
  {
    FileReplacement replacement;
    ASSERT_TRUE(replacement.begin("data").done());
    std::size_t written = 0;
    ASSERT_TRUE(replacement.write(bytes_of("half"), written).done());
    EXPECT_EQ(entries().size(), 2u);  // the new file, beside the old
  }
  EXPECT_EQ(file_bytes("data"), "old");
  EXPECT_EQ(entries(), Names{"data"});
}

}  // namespace
}  // namespace dosfiles
