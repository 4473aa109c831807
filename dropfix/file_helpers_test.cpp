// FileExists, CopyFile, the name lookup and the file services, on real files
// in a temporary directory that is the current one for each test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "dosfiles/file_faults.h"
#include "dropfix/copy_file.h"
#include "dropfix/file_access.h"
#include "dropfix/record_steps.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/in_temp_directory.h"

namespace dropfix {
namespace {

namespace fs = std::filesystem;

// Should an open wait on a pipe after all, the alarm ends the test run
// instead of letting it hang.
class Deadline {
 public:
  Deadline() { ::alarm(30); }
  // Cancels the pending alarm; left running, it would kill a later test in the same process.
  ~Deadline() { ::alarm(0); }
};

// Where a drop file belongs, things that are no regular file: a pipe (no
// writer ever comes), a link to a device that never ends, a link to the pipe.
void MakeNonFiles() {
  ASSERT_EQ(::mkfifo("pipe", 0666), 0);
  fs::create_symlink("/dev/zero", "zero");
  // The target is relative, so it resolves to the pipe in the same directory.
  fs::create_symlink("pipe", "pipe-link");
}

// One fixture serves all three suites; each suite takes it under its own alias, which becomes the
// suite's name in the test output.
class InTempDir : public test_support::InTempDirectory {
 protected:
  InTempDir() : InTempDirectory("dropfix-unit") {}
  static void Write(const std::string& name, const std::string& bytes) {
    test_support::put_file(name, bytes);
  }
  // A file whose bytes cannot be had reads as "", just like an empty one, so the tests check the
  // result or the number of entries as well.
  static std::string Read(const std::string& name) { return test_support::file_bytes(name).value_or(""); }
  static int Entries() { return static_cast<int>(test_support::entries().size()); }
};

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    // i * 31 alone repeats every 256 bytes; i / 256 shifts each block by one, so a lost, doubled
    // or swapped block shows. Byte 0 is 0, byte 256 is 1 and byte 4096 is 16.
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
  // The last two names differ from their entries only in case; "dangling" counts although its
  // target does not exist, since the entry is looked for and not what it points to.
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
  // Two entries now differ from the wanted name only in case once the exact one is removed; 'E'
  // (0x45) sorts before 'e' (0x65), so EXIT.BBS is taken.
  Write("exit.bbs", "lower");
  fs::remove("Exit.BBS");
  EXPECT_EQ(LocateName("Exit.BBS").name, "EXIT.BBS");  // lowest in byte order
  EXPECT_FALSE(LocateName("Exit.BB").exists);
  // With no entry found, the wanted spelling comes back, which is the name a new file would get.
  EXPECT_EQ(LocateName("Missing.BBS").name, "Missing.BBS");
}

TEST_F(FileExistsTest, NamesAreCutTo79Characters) {
  const std::string name(79, 'n');
  Write(name, "x");
  // The 83 characters are cut to the 79 that name the file.
  EXPECT_TRUE(FileExists(name + "tail"));
}

using CopyFileTest = InTempDir;

TEST_F(CopyFileTest, CopiesEverySize) {
  // Covers the empty file and the sizes just below, at and just above 4096; each pass after the
  // first also replaces the target of the pass before.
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
  // Bytes left over from the 5000 of the old target would show here.
  EXPECT_EQ(Read("target"), "short");
}

TEST_F(CopyFileTest, SameTextTouchesNothingButCaseDiffers) {
  Write("Exit.BBS", "one");
  EXPECT_EQ(CopyFile("Exit.BBS", "Exit.BBS").result, CopyResult::CopySameName);
  EXPECT_EQ(Read("Exit.BBS"), "one");
  // Not the same text: the name found for the target is the source itself.
  EXPECT_EQ(CopyFile("Exit.BBS", "EXIT.BBS").result, CopyResult::CopyDone);
  // Source and target are one file here, so emptying the target before the source is read would
  // lose these bytes.
  EXPECT_EQ(Read("Exit.BBS"), "one");
}

// Names are compared as the files are named: cut to 79 characters.
TEST_F(CopyFileTest, NamesAlikeInTheir79CharactersAreTheSameText) {
  const std::string name(79, 'n');
  Write(name, "one");
  // Both names have 85 characters and differ only from the 80th on, so they are equal after the
  // cut.
  EXPECT_EQ(CopyFile(name + "source", name + "target").result, CopyResult::CopySameName);
  EXPECT_EQ(CopyFile(name, name + "tail").result, CopyResult::CopySameName);
  EXPECT_EQ(Read(name), "one");
  EXPECT_EQ(Entries(), 1);
}

TEST_F(CopyFileTest, SourceThatCannotBeOpened) {
  Write("target", "kept");
  Write("readonly", "data");
  chmod("readonly", 0444);
  fs::create_directory("folder");
  MakeNonFiles();
  // Set before the first open, as opening a pipe that has no writer could block forever.
  const Deadline deadline;
  for (const char* source : {"missing", "readonly", "folder", "pipe", "zero", "pipe-link"}) {
    EXPECT_EQ(CopyFile(source, "target").result, CopyResult::CopyNoSource) << source;
    // A source that fails to open must leave an existing target as it was.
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
  MakeNonFiles();
  const Deadline deadline;
  for (const char* target : {"pipe", "zero", "pipe-link"}) {
    EXPECT_EQ(CopyFile("source", target).result, CopyResult::CopyNoTarget) << target;
  }
  // The link itself must survive, not be replaced by a regular file of its name.
  EXPECT_TRUE(fs::is_symlink("zero"));
  // source, readonly, folder and the three from MakeNonFiles: a refused copy leaves no entry of
  // its own.
  EXPECT_EQ(Entries(), 6);
}

// A directory without write bits takes no new file, also from root.
TEST_F(CopyFileTest, NoTargetInAReadOnlyDirectory) {
  Write("source", "data");
  ASSERT_EQ(chmod(".", 0555), 0);
  EXPECT_EQ(CopyFile("source", "target").result, CopyResult::CopyNoTarget);
  // Gives the write permission back, without which an ordinary user could not remove the
  // directory's entries.
  chmod(".", 0755);
  EXPECT_EQ(Entries(), 1);
}

TEST_F(CopyFileTest, FullDiskGivesShortWriteAndLeavesTheOldTarget) {
  Write("source", Pattern(9000));
  Write("target", "old target");
  // The 9000 bytes fail at the first byte, early on, at 4096 and with a single byte missing.
  for (const rlim_t limit : {0u, 100u, 4096u, 8999u}) {
    SCOPED_TRACE(limit);
    CopyOutcome outcome;
    {
      // The limit covers the copy alone; the checks come after its block has ended.
      test_support::FileSizeLimit full(limit);
      outcome = CopyFile("source", "target");
    }
    EXPECT_FALSE(outcome.halt);
    EXPECT_EQ(outcome.result, CopyResult::CopyShortWrite);
    EXPECT_EQ(Read("target"), "old target");
    // No partly written file may stay beside source and target.
    EXPECT_EQ(Entries(), 2);
  }
}

using FileAccessTest = InTempDir;

// A search of the directory that fails says nothing of a file in another
// case: a file replaced, or the copy's target, is never made anew beside it
// under the program's spelling; the replacement halts with the search's
// error, the copy has no target.
TEST_F(CopyFileTest, ASearchThatFailsMakesNoSecondFile) {
  Write("EXITINFO.BBS", "drop file");
  Write("exit.bbs", "old copy");
  const std::uint8_t record[] = {1, 2, 3};
  Stop stop;
  {
    const dosfiles::InjectedFaults faults({{dosfiles::FileCall::status, 1, EIO}});
    stop =
        ReplaceWithRecord("ExitInfo.BBS", record, {Step::RegenCreate, Step::RegenWrite, Step::RegenCloseNew});
  }
  EXPECT_EQ(stop, Ending::Halted(5, Step::RegenCreate));
  EXPECT_EQ(Read("EXITINFO.BBS"), "drop file");
  EXPECT_FALSE(fs::exists("ExitInfo.BBS"));
  // The source of the exact name needs no listing: the first is the target's.
  fs::rename("EXITINFO.BBS", "ExitInfo.BBS");
  CopyOutcome copy;
  {
    const dosfiles::InjectedFaults faults({{dosfiles::FileCall::list, 1, EIO}});
    copy = CopyFile("ExitInfo.BBS", "Exit.BBS");
  }
  EXPECT_EQ(copy.result, CopyResult::CopyNoTarget);
  EXPECT_EQ(Read("exit.bbs"), "old copy");
  EXPECT_FALSE(fs::exists("Exit.BBS"));
}

TEST_F(FileAccessTest, ReadOnlyCountsEvenForRoot) {
  Write("ro", "x");
  // The kernel would let root write despite mode 0444, so the 5 has to come from the permission
  // bits themselves.
  chmod("ro", 0444);
  FileHandle file;
  EXPECT_EQ(OpenExisting("ro", file), 5);
  EXPECT_EQ(EraseFile("ro"), 5);
  EXPECT_TRUE(fs::exists("ro"));
  EXPECT_EQ(OpenExisting("missing", file), 2);
  // A missing directory in the path gives the same code 2 as a missing file.
  EXPECT_EQ(OpenExisting("missing/deeper", file), 2);
  EXPECT_EQ(EraseFile("missing"), 2);
}

TEST_F(FileAccessTest, OnlyARegularFileIsOpened) {
  MakeNonFiles();
  fs::create_directory("dir");
  const Deadline deadline;
  for (const char* name : {"pipe", "zero", "pipe-link", "dir"}) {
    // A fresh handle for each name: OpenExisting assigns it only on success, so it must still be
    // closed after a refusal.
    FileHandle file;
    EXPECT_EQ(OpenExisting(name, file), 5) << name;
    EXPECT_FALSE(file.is_open()) << name;
  }
}

TEST_F(FileAccessTest, NothingIsErasedInAReadOnlyDirectory) {
  Write("data", "x");
  ASSERT_EQ(chmod(".", 0555), 0);
  // The file itself is writable, so the refusal comes from the directory's mode, also for root.
  EXPECT_EQ(EraseFile("data"), 5);
  chmod(".", 0755);
  EXPECT_EQ(Read("data"), "x");
}

TEST_F(FileAccessTest, ShortRecordIs100) {
  Write("short", "abc");
  FileHandle file;
  ASSERT_EQ(OpenExisting("short", file), 0);
  std::array<std::uint8_t, 4> record{};
  // ReadBlock gets 3 bytes, meets the end and returns 0; ReadRecord then finds 3 instead of 4 and
  // returns 100.
  EXPECT_EQ(ReadRecord(file, record), 100);
}

TEST_F(FileAccessTest, EraseRemovesALinkNotItsTarget) {
  Write("elsewhere", "precious");
  fs::create_symlink("elsewhere", "link");
  EXPECT_EQ(EraseFile("link"), 0);
  EXPECT_EQ(Read("elsewhere"), "precious");
  fs::create_directory("dir");
  // The read-only test is for regular files, so a directory gets as far as unlink, whose refusal
  // becomes code 5.
  EXPECT_EQ(EraseFile("dir"), 5);
}

}  // namespace
}  // namespace dropfix
