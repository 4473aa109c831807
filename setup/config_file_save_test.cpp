// Saving SKIM.CFG into the file system: the name it is saved under, the
// permission bits, and the failures, after each of which the old file is
// still there byte for byte, nothing else is left behind and the result
// says why.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dosfiles/file_faults.h"
#include "setup/config_file.h"
#include "setup/save_notice.h"
#include "tests/skimcfg_test_directory.h"
#include "tests/support/file_attributes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/fuse_mount.h"
#include "tests/support/other_user.h"
#include "tests/support/short_lock_wait.h"

namespace skimcfg::test {
namespace {

using Names = std::vector<std::string>;

const std::string kOld = cfg_line("BBSDir", "C:\\OLD") + cfg_line("TextfileDir", "C:\\OLD\\TXT");

class SaveConfig : public InTempDirectory {
 protected:
  SaveConfig() { take_defaults(); }
};

TEST_F(SaveConfig, CreatesANewFileAsSKIM_CFG) {
  const mode_t mask = ::umask(022);
  const SaveResult result = write_config();
  ::umask(mask);
  EXPECT_TRUE(result.saved()) << result.message();
  EXPECT_EQ(result.file_name, "SKIM.CFG");
  EXPECT_EQ(entries(), Names{"SKIM.CFG"});
  EXPECT_EQ(mode_of("SKIM.CFG"), 0644u);
  EXPECT_EQ(file_bytes("SKIM.CFG"), config_text());
}

TEST_F(SaveConfig, AReplacedFileKeepsItsSpellingAndPermissionBits) {
  const char* names[] = {"SKIM.CFG", "skim.cfg", "Skim.Cfg"};
  const mode_t modes[] = {0600, 0640, 0604, 0666, 0200};
  for (const char* name : names) {
    for (const mode_t mode : modes) {
      for (const char* other : names) {
        std::filesystem::remove(other);
      }
      put_file(name, kOld);
      ASSERT_EQ(::chmod(name, mode), 0);
      const SaveResult result = write_config();
      EXPECT_TRUE(result.saved()) << result.message();
      EXPECT_EQ(result.file_name, name);
      EXPECT_EQ(entries(), Names{name});
      EXPECT_EQ(mode_of(name), mode) << name;
      ::chmod(name, 0600);
      EXPECT_EQ(file_bytes(name), config_text()) << name;
    }
  }
}

TEST_F(SaveConfig, TheExactNameIsTheOneReplaced) {
  put_file("skim.cfg", kOld);
  put_file("SKIM.CFG", kOld);
  ASSERT_TRUE(write_config().saved());
  EXPECT_EQ(file_bytes("SKIM.CFG"), config_text());
  EXPECT_EQ(file_bytes("skim.cfg"), kOld);
}

TEST_F(SaveConfig, ALinkInTheDirectoryIsNeverWrittenThrough) {
  // Whatever the new file's name, a link planted there is not followed:
  // the new file is created exclusively.
  put_file("SKIM.CFG", kOld);
  put_file("victim", "untouched");
  for (const char* planted : {"SKIM.CFG.new", "SKIM.CFG.tmp", "SKIM.CFG~"}) {
    std::filesystem::create_symlink("victim", planted);
  }
  ASSERT_TRUE(write_config().saved());
  EXPECT_EQ(file_bytes("victim"), "untouched");
  EXPECT_EQ(entries(), (Names{"SKIM.CFG", "SKIM.CFG.new", "SKIM.CFG.tmp", "SKIM.CFG~", "victim"}));
}

// Every name of a SKIM.CFG with other hard links sees the saved file.
TEST_F(SaveConfig, AHardLinkedFileIsSavedInPlace) {
  put_file("SKIM.CFG", kOld);
  ASSERT_EQ(::link("SKIM.CFG", "node2.cfg"), 0);
  ASSERT_TRUE(write_config().saved());
  EXPECT_EQ(file_bytes("SKIM.CFG"), config_text());
  EXPECT_EQ(file_bytes("node2.cfg"), config_text());
  EXPECT_EQ(entries(), (Names{"SKIM.CFG", "node2.cfg"}));
}

TEST_F(SaveConfig, ALinkToNothingIsRefused) {
  std::filesystem::create_symlink("shared/SKIM.CFG", "SKIM.CFG");
  const SaveResult result = write_config();
  EXPECT_EQ(result.failure, SaveFailure::dangling_link);
  EXPECT_EQ(result.message(), "SKIMCFG: SKIM.CFG not saved: it is a link to a file that does not exist");
  EXPECT_EQ(entries(), Names{"SKIM.CFG"});
  EXPECT_TRUE(std::filesystem::is_symlink("SKIM.CFG"));
}

// A file-size limit stands in for a full disk.
using test_support::FileSizeLimit;

TEST_F(SaveConfig, AFullDiskLeavesTheOldFile) {
  put_file("SKIM.CFG", kOld);
  SaveResult result;
  {
    FileSizeLimit limit(100);
    result = write_config();
  }
  EXPECT_FALSE(result.saved());
  EXPECT_EQ(result.failure, SaveFailure::write);
  EXPECT_EQ(result.error, EFBIG);
  EXPECT_EQ(result.message(),
            "SKIMCFG: SKIM.CFG not saved: cannot write the new file: " + std::string(std::strerror(EFBIG)));
  EXPECT_EQ(file_bytes("SKIM.CFG"), kOld);
  EXPECT_EQ(entries(), Names{"SKIM.CFG"});
}

TEST_F(SaveConfig, AFullDiskWithoutAnOldFileLeavesNothing) {
  SaveResult result;
  {
    FileSizeLimit limit(0);
    result = write_config();
  }
  EXPECT_EQ(result.failure, SaveFailure::write);
  EXPECT_EQ(entries(), Names{});
}

TEST_F(SaveConfig, AReadOnlyFileIsLeftUntouched) {
  for (const mode_t mode : {0444u, 0400u, 0000u, 0555u}) {
    put_file("skim.cfg", kOld);
    ASSERT_EQ(::chmod("skim.cfg", mode), 0);
    const SaveResult result = write_config();
    EXPECT_EQ(result.failure, SaveFailure::read_only_file) << std::oct << mode;
    EXPECT_EQ(result.message(), "SKIMCFG: skim.cfg not saved: it is read-only");
    EXPECT_EQ(mode_of("skim.cfg"), mode);
    EXPECT_EQ(entries(), Names{"skim.cfg"});
    ::chmod("skim.cfg", 0600);
    EXPECT_EQ(file_bytes("skim.cfg"), kOld);
    std::filesystem::remove("skim.cfg");
  }
}

TEST_F(SaveConfig, ADirectoryNamedSKIM_CFGIsLeftUntouched) {
  std::filesystem::create_directory("SKIM.CFG");
  put_file("SKIM.CFG/inside", kOld);
  const SaveResult result = write_config();
  EXPECT_EQ(result.failure, SaveFailure::not_a_file);
  EXPECT_EQ(result.message(), "SKIMCFG: SKIM.CFG not saved: it is not a file");
  EXPECT_TRUE(std::filesystem::is_directory("SKIM.CFG"));
  EXPECT_EQ(file_bytes("SKIM.CFG/inside"), kOld);
  EXPECT_EQ(entries(), Names{"SKIM.CFG"});
}

// A directory without write bits is read-only for root as well, as the
// file's own bits are.
TEST_F(SaveConfig, AReadOnlyDirectoryIsLeftUntouched) {
  put_file("SKIM.CFG", kOld);
  ASSERT_EQ(::chmod(".", 0555), 0);
  const SaveResult result = write_config();
  ::chmod(".", 0700);
  EXPECT_EQ(result.failure, SaveFailure::read_only_directory);
  EXPECT_EQ(result.message(), "SKIMCFG: SKIM.CFG not saved: the directory is read-only");
  EXPECT_EQ(file_bytes("SKIM.CFG"), kOld);
  EXPECT_EQ(entries(), Names{"SKIM.CFG"});
}

TEST_F(SaveConfig, AReadOnlyDirectoryGetsNoNewFile) {
  ASSERT_EQ(::chmod(".", 0500), 0);
  const SaveResult result = write_config();
  ::chmod(".", 0700);
  EXPECT_EQ(result.failure, SaveFailure::read_only_directory);
  EXPECT_EQ(entries(), Names{});
}

// The save as a user whom the kernel refuses the new file in a directory
// that has write bits, but none for that user: this user, or, when the
// tests run as root, an unprivileged one that the directory is given to. It
// runs in a child process, so that root's privileges are dropped there only;
// the result comes back through a pipe.
SaveResult save_as_the_directory_owner() {
  constexpr uid_t kNobody = 65534;
  int result_pipe[2];
  if (::pipe(result_pipe) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return {};
  }
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped =
        ::geteuid() != 0 || (::chown(".", kNobody, kNobody) == 0 && ::setgroups(0, nullptr) == 0 &&
                             ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
    const SaveResult result = dropped ? write_config() : SaveResult{};
    const int reply[2] = {static_cast<int>(result.failure), result.error};
    [[maybe_unused]] const ssize_t put = ::write(result_pipe[1], reply, sizeof reply);
    ::_exit(dropped ? 0 : 1);
  }
  ::close(result_pipe[1]);
  int reply[2] = {-1, 0};
  const ssize_t got = ::read(result_pipe[0], reply, sizeof reply);
  ::close(result_pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "could not drop root's privileges";
  EXPECT_EQ(got, static_cast<ssize_t>(sizeof reply));
  return SaveResult{"SKIM.CFG", static_cast<SaveFailure>(reply[0]), reply[1]};
}

// The read-only rule passes such a directory (it has write bits); creating
// the new file fails, and nothing is left.
TEST_F(SaveConfig, ADirectoryThatRefusesTheNewFile) {
  ASSERT_EQ(::chmod(".", 0577), 0);
  const SaveResult result = save_as_the_directory_owner();
  ::chmod(".", 0700);
  EXPECT_EQ(result.failure, SaveFailure::create);
  EXPECT_EQ(result.error, EACCES);
  // No SKIM.CFG was there: the words say where the new file was to be.
  EXPECT_EQ(result.message(), "SKIMCFG: SKIM.CFG not saved: cannot create a new file in its directory: " +
                                  std::string(std::strerror(EACCES)));
  EXPECT_EQ(entries(), Names{});
}

// A file that the user may not write is never replaced, even where the
// directory lets anyone rename over it; one with a write bit is root's to
// write (the kernel's rule).
TEST_F(SaveConfig, AFileTheUserMayNotWriteIsNeverReplaced) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  ASSERT_EQ(::chmod(".", 0777), 0);
  for (const mode_t mode : {0600u, 0644u, 0660u}) {
    put_file("SKIM.CFG", kOld);
    ASSERT_EQ(::chmod("SKIM.CFG", mode), 0);
    SaveResult result;
    {
      test_support::AsOtherUser door;
      result = write_config();
    }
    EXPECT_EQ(result.failure, SaveFailure::not_writable) << std::oct << mode;
    EXPECT_TRUE(result.message().ends_with("not saved: you may not write it")) << result.message();
    EXPECT_EQ(file_bytes("SKIM.CFG"), kOld);
    EXPECT_EQ(entries(), Names{"SKIM.CFG"});
  }
  // Given to the door, or with a write bit for root: saved.
  ASSERT_EQ(::chown("SKIM.CFG", test_support::kNobody, test_support::kNogroup), 0);
  ASSERT_EQ(::chmod("SKIM.CFG", 0600), 0);
  EXPECT_TRUE(write_config().saved());
  {
    test_support::AsOtherUser door;
    EXPECT_TRUE(write_config().saved());
  }
  ::chmod(".", 0700);
}

// The sysop's ACL (the door's user may read the file) and attributes come
// through a save, as the permission bits do.
TEST_F(SaveConfig, AReplacedFileKeepsItsAclAndAttributes) {
  put_file("SKIM.CFG", kOld);
  ASSERT_EQ(::chmod("SKIM.CFG", 0600), 0);
  if (!test_support::set_acl("SKIM.CFG", "u:daemon:r") ||
      !test_support::set_user_attribute("SKIM.CFG", "user.door", "skimmer")) {
    GTEST_SKIP() << "setfacl or setfattr, or ACLs on this file system, missing";
  }
  const test_support::FileLook before = test_support::look_of("SKIM.CFG");
  ASSERT_TRUE(write_config().saved());
  EXPECT_EQ(test_support::look_of("SKIM.CFG"), before);
  EXPECT_EQ(file_bytes("SKIM.CFG"), config_text());
}

// A save takes the directory's lock, as Dropfix does: what a killed save
// left is removed, and a save waits for another that holds the lock, for a
// bounded time, after which it fails as any save can fail.
TEST_F(SaveConfig, ASaveHoldsTheDirectoryAndRemovesWhatAKilledOneLeft) {
  put_file("SKIM.CFG", kOld);
  put_file(".SKIM.CFG.Left00.new", "left by a kill");
  put_file(".SKIM.CFG.Left00.tmp", "someone else's");
  ASSERT_TRUE(write_config().saved());
  EXPECT_EQ(entries(), (Names{".SKIM.CFG.Left00.tmp", "SKIM.CFG"}));
}

// The wait shortened for the test (tests/support/short_lock_wait.h).
TEST_F(SaveConfig, ADirectoryHeldTooLongIsAFailedSave) {
  put_file("SKIM.CFG", kOld);
  put_file(".SKIM.CFG.Left00.new", "left by a kill");
  const int other = ::open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  const auto began = std::chrono::steady_clock::now();
  SaveResult result;
  {
    const test_support::ShortLockWait short_wait;
    result = write_config();
  }
  const auto waited = std::chrono::steady_clock::now() - began;
  ::close(other);
  EXPECT_EQ(result.failure, SaveFailure::locked);
  EXPECT_EQ(result.message(), "SKIMCFG: SKIM.CFG not saved: another program kept its directory locked");
  EXPECT_GE(waited, test_support::kShortLockWait);
  EXPECT_LT(waited, std::chrono::seconds(5));  // the save's own bound
  EXPECT_EQ(file_bytes("SKIM.CFG"), kOld);
  EXPECT_EQ(entries(), (Names{".SKIM.CFG.Left00.new", "SKIM.CFG"}));
  EXPECT_TRUE(write_config().saved());
}

// FAT and exFAT through FUSE, where this machine lets the test mount them:
// no owners, modes or attributes there, and the save goes on without them.
TEST_F(SaveConfig, SavesOnFatAndExfatThroughFuse) {
  for (const auto kind : {test_support::FuseMount::Kind::fat, test_support::FuseMount::Kind::exfat}) {
    const test_support::FuseMount mount(kind);
    if (!mount.mounted()) {
      GTEST_SKIP() << mount.why_not();
    }
    const test_support::CurrentDirectory on_it(mount.path());
    put_file("SKIM.CFG", kOld);
    const SaveResult result = write_config();
    EXPECT_TRUE(result.saved()) << result.message();
    EXPECT_EQ(file_bytes("SKIM.CFG"), config_text());
    EXPECT_EQ(entries(), Names{"SKIM.CFG"});
  }
}

// The notice in the setup screen: each failure in its own words, and what
// the keys do now, within the header's row.
// A directory that cannot be searched may hold the file in another case:
// the read says why it has the defaults, and a save neither puts a new
// SKIM.CFG beside it nor writes over it.
TEST_F(SaveConfig, ADirectoryThatCannotBeSearchedIsNeitherReadNorSavedInto) {
  put_file("skim.cfg", kOld);
  for (const dosfiles::Fault fault : {dosfiles::Fault{dosfiles::FileCall::status, 1, EIO},
                                      dosfiles::Fault{dosfiles::FileCall::list, 2, EIO}}) {
    SCOPED_TRACE(dosfiles::file_call_name(fault.call));
    ReadResult read;
    SaveResult saved;
    {
      const dosfiles::InjectedFaults faults({fault});
      read = read_config();
    }
    EXPECT_EQ(read.unreadable, "Input/output error");
    EXPECT_EQ(read_notice(read), "SKIM.CFG could not be read (Input/output error): F10 will not replace it");
    {
      const dosfiles::InjectedFaults faults({fault});
      saved = write_config();
    }
    EXPECT_EQ(saved.message(), "SKIMCFG: SKIM.CFG not saved: cannot examine it: Input/output error");
    EXPECT_EQ(entries(), Names{"skim.cfg"});
    EXPECT_EQ(file_bytes("skim.cfg"), kOld);
  }
}

TEST(SaveNotice, EveryFailureFitsTheHeaderRowAndSaysWhatTheKeysDo) {
  EXPECT_EQ(save_notice({"SKIM.CFG", SaveFailure::read_only_file, 0}),
            "Not saved: the file is read-only. F10 tries again, Esc leaves without saving");
  std::set<std::string> seen;
  for (int f = static_cast<int>(SaveFailure::inspect); f <= static_cast<int>(SaveFailure::locked); ++f) {
    const std::string notice = save_notice({"SKIM.CFG", static_cast<SaveFailure>(f), EIO});
    EXPECT_LE(notice.size(), kNoticeWidth) << notice;
    EXPECT_TRUE(notice.starts_with("Not saved: ")) << notice;
    EXPECT_TRUE(notice.ends_with(". F10 tries again, Esc leaves without saving")) << notice;
    EXPECT_TRUE(seen.insert(notice).second) << "said twice: " << notice;
  }
}

TEST(SaveResultMessage, SaysWhatHappened) {
  EXPECT_EQ((SaveResult{"SKIM.CFG", SaveFailure::none, 0}).message(), "SKIMCFG: SKIM.CFG saved");
  EXPECT_EQ((SaveResult{"SKIM.CFG", SaveFailure::rename, EXDEV}).message(),
            "SKIMCFG: SKIM.CFG not saved: cannot put the new file in its place: " +
                std::string(std::strerror(EXDEV)));
}

}  // namespace
}  // namespace skimcfg::test
