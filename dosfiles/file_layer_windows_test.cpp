// The Windows file layer against the rules that the Linux one keeps, in
// Windows' terms: names found whatever their case with their own spelling,
// the read-only attribute, a file that another program holds open (an
// access denied), reparse points refused, a replacement that keeps the old
// file's attributes and leaves nothing beside it, hard links rewritten in
// place, the lock of a directory, a directory's identity, and the erase.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <string>
#include <vector>

#include "dosfiles/directory_lock.h"
#include "dosfiles/existing_file.h"
#include "dosfiles/file_io.h"
#include "dosfiles/file_lookup.h"
#include "dosfiles/file_replace.h"
#include "dosfiles/unfinished_files.h"
#include "tests/support/in_temp_directory.h"

namespace dosfiles {
namespace {

using test_support::entries;
using test_support::file_bytes;
using test_support::put_file;

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Another program's handle of a file, held while the object lives.
class HeldOpen {
 public:
  HeldOpen(const wchar_t* name, DWORD access, DWORD share)
      : handle_(::CreateFileW(name, access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() {
    if (handle_ != INVALID_HANDLE_VALUE) {
      ::CloseHandle(handle_);
    }
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

DWORD attributes(const wchar_t* name) { return ::GetFileAttributesW(name); }

void make_read_only(const wchar_t* name) { ASSERT_TRUE(::SetFileAttributesW(name, FILE_ATTRIBUTE_READONLY)); }

class WindowsFiles : public test_support::InTempDirectory {};

TEST_F(WindowsFiles, NamesAreFoundWhateverTheirCaseWithTheirOwnSpelling) {
  put_file("exitinfo.bbs", "x");
  EXPECT_EQ(find_file("ExitInfo.BBS"), "exitinfo.bbs");
  EXPECT_EQ(find_file("EXITINFO.BBS"), "exitinfo.bbs");
  EXPECT_EQ(find_file("Exit.BBS"), std::nullopt);
  EXPECT_EQ(find_file("*.bbs"), std::nullopt);  // a pattern is no name
  ASSERT_TRUE(::CreateDirectoryW(L"Dir", nullptr));
  EXPECT_EQ(find_file("dir"), "Dir");
  // An absent name is no failed search: the file is not there in any case.
  for (const char* absent : {"Exit.BBS", "nowhere\\Exit.BBS"}) {
    const Lookup lookup = look_up(absent);
    EXPECT_EQ(lookup.name, std::nullopt) << absent;
    EXPECT_FALSE(lookup.failed()) << absent;
  }
}

TEST_F(WindowsFiles, TwoPathsOfOneFolderAreOneFolder) {
  ASSERT_TRUE(::CreateDirectoryW(L"node", nullptr));
  ASSERT_TRUE(::CreateDirectoryW(L"other", nullptr));
  Identity here;
  Identity through_parent;
  Identity other;
  ASSERT_TRUE(identify("node", here));
  ASSERT_TRUE(identify("other\\..\\NODE", through_parent));
  ASSERT_TRUE(identify("other", other));
  EXPECT_EQ(here, through_parent);
  EXPECT_NE(here, other);
  EXPECT_FALSE(identify("missing", other));
}

TEST_F(WindowsFiles, AnExistingFileOpensAsDosOpensOne) {
  put_file("plain", "p");
  put_file("read-only", "r");
  make_read_only(L"read-only");
  put_file("held", "h");
  ASSERT_TRUE(::CreateDirectoryW(L"dir", nullptr));
  const HeldOpen shared_with_no_one(L"held", GENERIC_READ, 0);
  ASSERT_TRUE(shared_with_no_one.held());
  put_file("written", "w");
  const HeldOpen being_written(L"written", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(being_written.held());
  const struct {
    const char* name;
    int flags;
    int error;  // 0: opens
  } cases[] = {
      {"plain", O_RDWR, 0},          {"plain", O_RDONLY, 0},      {"read-only", O_RDONLY, 0},
      {"read-only", O_RDWR, EACCES}, {"missing", O_RDWR, ENOENT}, {"dir", O_RDONLY, EACCES},
      {"held", O_RDONLY, EACCES},    {"held", O_RDWR, EACCES},    {"written", O_RDONLY, EACCES},
  };
  for (const auto& c : cases) {
    errno = 0;
    const int fd = open_existing(c.name, c.flags);
    if (c.error == 0) {
      EXPECT_GE(fd, 0) << c.name;
      char byte = 0;
      EXPECT_EQ(read_some(fd, &byte, 1), 1) << c.name;
      EXPECT_EQ(file_length(fd), 1) << c.name;
      EXPECT_EQ(close_file(fd), 0) << c.name;
    } else {
      EXPECT_EQ(fd, -1) << c.name;
      EXPECT_EQ(errno, c.error) << c.name;
    }
  }
}

TEST_F(WindowsFiles, AReplacementTakesTheOldOnesPlaceAndAttributesAndLeavesNothingBeside) {
  put_file("SKIM.CFG", "old old old");
  ASSERT_TRUE(::SetFileAttributesW(L"SKIM.CFG", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  ASSERT_TRUE(replace_file("SKIM.CFG", bytes_of("new")).done());
  EXPECT_EQ(file_bytes("SKIM.CFG"), "new");
  EXPECT_EQ(attributes(L"SKIM.CFG") & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  ASSERT_TRUE(replace_file("Exit.BBS", bytes_of("made")).done());
  EXPECT_EQ(file_bytes("Exit.BBS"), "made");
  EXPECT_EQ(entries(), (std::vector<std::string>{"Exit.BBS", "SKIM.CFG"}));
}

TEST_F(WindowsFiles, RefusedReplacementsLeaveTheFileAsItWas) {
  put_file("read-only", "old");
  make_read_only(L"read-only");
  put_file("held", "old");
  const HeldOpen held(L"held", GENERIC_READ, 0);
  ASSERT_TRUE(held.held());
  put_file("written", "old");
  const HeldOpen written(L"written", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(::CreateDirectoryW(L"dir", nullptr));
  const struct {
    const char* name;
    ReplaceFailure failure;
  } cases[] = {
      {"read-only", ReplaceFailure::read_only_file},
      {"held", ReplaceFailure::in_use},
      {"written", ReplaceFailure::in_use},
      {"dir", ReplaceFailure::not_a_file},
  };
  for (const auto& c : cases) {
    const ReplaceResult result = replace_file(c.name, bytes_of("new"));
    EXPECT_EQ(result.failure, c.failure) << c.name;
    EXPECT_TRUE(result.refused()) << c.name;
  }
  EXPECT_EQ(file_bytes("read-only"), "old");
  EXPECT_EQ(entries(), (std::vector<std::string>{"dir", "held", "read-only", "written"}));
}

// Windows makes symbolic links only for administrators (or in developer
// mode): where one cannot be made here, there is nothing to refuse.
TEST_F(WindowsFiles, ALinkIsNeverFollowed) {
  put_file("target", "theirs");
  // (Wine's says it made one and makes none.)
  if (!::CreateSymbolicLinkW(L"SKIM.CFG", L"target", 0) ||
      attributes(L"SKIM.CFG") == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "no symbolic link can be made here";
  }
  EXPECT_EQ(replace_file("SKIM.CFG", bytes_of("ours")).failure, ReplaceFailure::foreign_link);
  errno = 0;
  EXPECT_EQ(open_existing("SKIM.CFG", O_RDONLY), -1);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(file_bytes("target"), "theirs");
}

TEST_F(WindowsFiles, AHardLinkedFileIsRewrittenInPlace) {
  put_file("ExitInfo.BBS", "a longer old content");
  if (!::CreateHardLinkW(L"other", L"ExitInfo.BBS", nullptr)) {
    GTEST_SKIP() << "no hard link can be made here";
  }
  ASSERT_TRUE(replace_file("ExitInfo.BBS", bytes_of("new")).done());
  EXPECT_EQ(file_bytes("ExitInfo.BBS"), "new");
  EXPECT_EQ(file_bytes("other"), "new");
}

TEST_F(WindowsFiles, WhatKilledRunsLeftIsRemovedAndNothingElse) {
  put_file(".SKIM.CFG.a1B2c3.new", "left");
  put_file(".skim.cfg.ZZZZZZ.new", "left");
  put_file(".SKIM.CFG.a1B2c.new", "not ours");
  put_file("SKIM.CFG", "kept");
  ASSERT_TRUE(::CreateDirectoryW(L".SKIM.CFG.dddddd.new", nullptr));
  const std::vector<std::string> leaves = {"SKIM.CFG"};
  remove_unfinished_files(".", leaves);
  EXPECT_EQ(entries(), (std::vector<std::string>{".SKIM.CFG.a1B2c.new", ".SKIM.CFG.dddddd.new", "SKIM.CFG"}));
}

TEST_F(WindowsFiles, OneRunAtATimeByALockFileThatStays) {
  DirectoryLock first;
  DirectoryLock second;
  EXPECT_EQ(first.try_lock(), LockOutcome::held);
  EXPECT_EQ(second.try_lock(), LockOutcome::busy);
  first.unlock();
  EXPECT_EQ(second.try_lock(), LockOutcome::held);
  second.unlock();
  Entry lock_file;
  ASSERT_EQ(look_at("Skimmer.lck", lock_file), 0);
  EXPECT_EQ(lock_file.kind, EntryKind::file);
  EXPECT_NE(attributes(L"Skimmer.lck") & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST_F(WindowsFiles, TheEraseKeepsTheReadOnlyRule) {
  put_file("read-only", "r");
  make_read_only(L"read-only");
  put_file("held", "h");
  const HeldOpen held(L"held", GENERIC_READ, FILE_SHARE_READ);
  put_file("plain", "p");
  const struct {
    const char* name;
    int error;
  } cases[] = {{"read-only", EACCES}, {"held", EACCES}, {"missing", ENOENT}, {"plain", 0}};
  for (const auto& c : cases) {
    errno = 0;
    EXPECT_EQ(erase_entry(c.name), c.error == 0 ? 0 : -1) << c.name;
    EXPECT_EQ(errno, c.error) << c.name;
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"held", "read-only"}));
  EXPECT_EQ(directory_changeable(), 0);
}

TEST_F(WindowsFiles, EntriesAreLookedAtByKind) {
  put_file("file", "12345");
  ASSERT_TRUE(::CreateDirectoryW(L"dir", nullptr));
  Entry entry;
  ASSERT_EQ(look_at("file", entry), 0);
  EXPECT_EQ(entry.kind, EntryKind::file);
  EXPECT_EQ(entry.size, 5u);
  ASSERT_EQ(look_at("dir", entry), 0);
  EXPECT_EQ(entry.kind, EntryKind::directory);
  ASSERT_EQ(look_at("missing", entry), 0);
  EXPECT_EQ(entry.kind, EntryKind::none);
}

}  // namespace
}  // namespace dosfiles
