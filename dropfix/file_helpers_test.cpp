// FileExists, CopyFile, the name lookup and the file replacement, on real
// files in a temporary directory that is the current one for each test.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dropfix/copy_file.h"
#include "dropfix/file_access.h"
#include "dropfix/file_exists.h"
#include "dropfix/file_names.h"
#include "dropfix/replacement.h"

namespace dropfix {
namespace {

namespace fs = std::filesystem;

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dropfix-unit-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static int Entries() {
    return static_cast<int>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
  }
  fs::path dir_;
  fs::path previous_;
};

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<char>(i * 31 + i / 256);
  }
  return bytes;
}

using FileExistsTest = InTempDir;

TEST_F(FileExistsTest, AnyEntryCounts) {
  Write("plain", "x");
  Write(".hidden", "x");
  Write("readonly", "x");
  chmod("readonly", 0444);
  fs::create_directory("folder");
  fs::create_symlink("/nonexistent/target", "dangling");
  for (const char* name : {"plain", ".hidden", "readonly", "folder", "dangling", "PLAIN", "Folder"}) {
    EXPECT_TRUE(FileExists(name)) << name;
  }
  EXPECT_FALSE(FileExists("missing"));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(FileExistsTest, ExactSpellingWinsOverOtherCases) {
  Write("EXIT.BBS", "upper");
  EXPECT_EQ(LocateName("Exit.BBS").name, "EXIT.BBS");
  Write("Exit.BBS", "exact");
  EXPECT_EQ(LocateName("Exit.BBS").name, "Exit.BBS");
  Write("exit.bbs", "lower");
  fs::remove("Exit.BBS");
  EXPECT_EQ(LocateName("Exit.BBS").name, "EXIT.BBS");  // lowest in byte order
  EXPECT_FALSE(LocateName("Exit.BB").exists);
  EXPECT_EQ(LocateName("Missing.BBS").name, "Missing.BBS");
}

TEST_F(FileExistsTest, NamesAreCutTo79Characters) {
  const std::string name(79, 'n');
  Write(name, "x");
  EXPECT_TRUE(FileExists(name + "tail"));
}

using CopyFileTest = InTempDir;

TEST_F(CopyFileTest, CopiesEverySize) {
  for (const std::size_t size : {0u, 1u, 2363u, 4095u, 4096u, 4097u, 9000u}) {
    SCOPED_TRACE(size);
    Write("source", Pattern(size));
    const CopyOutcome outcome = CopyFile("source", "target");
    EXPECT_FALSE(outcome.halt);
    EXPECT_EQ(outcome.result, CopyResult::CopyDone);
    EXPECT_EQ(Read("target"), Pattern(size));
  }
  EXPECT_EQ(Entries(), 2);  // no new file left beside the target
}

TEST_F(CopyFileTest, ReplacesAWholeLongerTarget) {
  Write("source", "short");
  Write("target", std::string(5000, 'x'));
  EXPECT_EQ(CopyFile("source", "target").result, CopyResult::CopyDone);
  EXPECT_EQ(Read("target"), "short");
}

TEST_F(CopyFileTest, SameTextTouchesNothingButCaseDiffers) {
  Write("Exit.BBS", "one");
  EXPECT_EQ(CopyFile("Exit.BBS", "Exit.BBS").result, CopyResult::CopySameName);
  EXPECT_EQ(Read("Exit.BBS"), "one");
  // Not the same text: the name found for the target is the source itself.
  EXPECT_EQ(CopyFile("Exit.BBS", "EXIT.BBS").result, CopyResult::CopyDone);
  EXPECT_EQ(Read("Exit.BBS"), "one");
}

TEST_F(CopyFileTest, SourceThatCannotBeOpened) {
  Write("target", "kept");
  Write("readonly", "data");
  chmod("readonly", 0444);
  fs::create_directory("folder");
  for (const char* source : {"missing", "readonly", "folder"}) {
    EXPECT_EQ(CopyFile(source, "target").result, CopyResult::CopyNoSource) << source;
    EXPECT_EQ(Read("target"), "kept");
  }
}

TEST_F(CopyFileTest, TargetThatCannotBeCreated) {
  Write("source", "data");
  Write("readonly", "old");
  chmod("readonly", 0444);
  fs::create_directory("folder");
  EXPECT_EQ(CopyFile("source", "readonly").result, CopyResult::CopyNoTarget);
  EXPECT_EQ(Read("readonly"), "old");
  EXPECT_EQ(CopyFile("source", "folder").result, CopyResult::CopyNoTarget);
  EXPECT_TRUE(fs::is_directory("folder"));
}

// A file-size limit stands in for a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(CopyFileTest, FullDiskGivesShortWriteAndLeavesTheOldTarget) {
  Write("source", Pattern(9000));
  Write("target", "old target");
  for (const rlim_t limit : {0u, 100u, 4096u, 8999u}) {
    SCOPED_TRACE(limit);
    CopyOutcome outcome;
    {
      FileSizeLimit full(limit);
      outcome = CopyFile("source", "target");
    }
    EXPECT_FALSE(outcome.halt);
    EXPECT_EQ(outcome.result, CopyResult::CopyShortWrite);
    EXPECT_EQ(Read("target"), "old target");
    EXPECT_EQ(Entries(), 2);
  }
}

using ReplacementTest = InTempDir;

TEST_F(ReplacementTest, KeepsPermissionBitsAndSpelling) {
  Write("data", "old");
  chmod("data", 0640);
  const std::string bytes = "new content";
  const ReplaceFailure failure =
      ReplaceFile("data", std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_EQ(failure.code, 0);
  EXPECT_EQ(Read("data"), bytes);
  struct stat st {};
  ASSERT_EQ(stat("data", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(), 1);
}

TEST_F(ReplacementTest, RefusesReadOnlyAndDirectories) {
  Write("ro", "old");
  chmod("ro", 0444);
  fs::create_directory("dir");
  const std::uint8_t byte = 1;
  EXPECT_EQ(ReplaceFile("ro", std::span(&byte, 1)).code, 5);
  EXPECT_EQ(Read("ro"), "old");
  EXPECT_EQ(ReplaceFile("dir", std::span(&byte, 1)).code, 5);
  EXPECT_EQ(Entries(), 2);
}

TEST_F(ReplacementTest, ALinkIsReplacedNotWrittenThrough) {
  Write("elsewhere", "precious");
  fs::create_symlink("elsewhere", "link");
  const std::uint8_t byte = 'z';
  EXPECT_EQ(ReplaceFile("link", std::span(&byte, 1)).code, 0);
  EXPECT_EQ(Read("elsewhere"), "precious");
  EXPECT_FALSE(fs::is_symlink("link"));
  EXPECT_EQ(Read("link"), "z");
}

TEST_F(ReplacementTest, AStaleNewFileDoesNotBlock) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    Write(".data." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".new", "stale");
  }
  const std::uint8_t byte = 'n';
  EXPECT_EQ(ReplaceFile("data", std::span(&byte, 1)).code, 0);
  EXPECT_EQ(Read("data"), "n");
}

TEST_F(ReplacementTest, FullDiskLeavesTheOldFile) {
  Write("data", "old");
  const std::string bytes = Pattern(2363);
  ReplaceFailure failure;
  {
    FileSizeLimit full(1000);
    failure =
        ReplaceFile("data", std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
  EXPECT_EQ(failure.code, 101);
  EXPECT_EQ(failure.stage, ReplaceStage::Write);
  EXPECT_EQ(Read("data"), "old");
  EXPECT_EQ(Entries(), 1);
}

using FileAccessTest = InTempDir;

TEST_F(FileAccessTest, ReadOnlyCountsEvenForRoot) {
  Write("ro", "x");
  chmod("ro", 0444);
  FileHandle file;
  EXPECT_EQ(OpenExisting("ro", file), 5);
  EXPECT_EQ(EraseFile("ro"), 5);
  EXPECT_TRUE(fs::exists("ro"));
  EXPECT_EQ(OpenExisting("missing", file), 2);
  EXPECT_EQ(OpenExisting("missing/deeper", file), 2);
  EXPECT_EQ(EraseFile("missing"), 2);
}

TEST_F(FileAccessTest, ShortRecordIs100) {
  Write("short", "abc");
  FileHandle file;
  ASSERT_EQ(OpenExisting("short", file), 0);
  std::array<std::uint8_t, 4> record{};
  EXPECT_EQ(ReadRecord(file, record), 100);
}

TEST_F(FileAccessTest, EraseRemovesALinkNotItsTarget) {
  Write("elsewhere", "precious");
  fs::create_symlink("elsewhere", "link");
  EXPECT_EQ(EraseFile("link"), 0);
  EXPECT_EQ(Read("elsewhere"), "precious");
  fs::create_directory("dir");
  EXPECT_EQ(EraseFile("dir"), 5);
}

}  // namespace
}  // namespace dropfix
