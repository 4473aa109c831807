// Replacing a file of the current directory: what is put in place, what is
// refused untouched (also for root, which these tests run as in CI), and
// that a failure at any step leaves the old file and nothing beside it.
#include "dosfiles/file_replace.h"

#include <fcntl.h>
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

#include "tests/support/file_attributes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/in_temp_directory.h"
#include "tests/support/other_user.h"

namespace dosfiles {
namespace {

namespace fs = std::filesystem;
using test_support::entries;
using test_support::file_bytes;
using test_support::put_file;
using Names = std::vector<std::string>;

// A view, not a copy: the text must outlive the call that uses the span. A temporary string passed
// within the same expression lasts long enough.
std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// lstat describes the name itself, not what a link leads to. The mask drops the file type and
// keeps the permission bits with set-user-ID, set-group-ID and sticky.
mode_t mode_of(const char* name) {
  struct stat info {};
  EXPECT_EQ(::lstat(name, &info), 0) << name;
  return info.st_mode & 07777;
}

struct stat stat_of(const char* name) {
  struct stat info {};
  EXPECT_EQ(::lstat(name, &info), 0) << name;
  return info;
}

class FileReplace : public test_support::InTempDirectory {};

TEST_F(FileReplace, ANewFileTakesTheUmask) {
  // The umask belongs to the whole process, so it is put back before anything is checked. 0666
  // less 027 gives the 0640 expected below.
  const mode_t mask = ::umask(027);
  const ReplaceResult result = replace_file("new.dat", bytes_of("fresh"));
  ::umask(mask);
  EXPECT_TRUE(result.done());
  EXPECT_EQ(file_bytes("new.dat"), "fresh");
  EXPECT_EQ(mode_of("new.dat"), 0640u);
  EXPECT_EQ(entries(), Names{"new.dat"});
}

TEST_F(FileReplace, AReplacedFileKeepsItsPermissionBits) {
  // Every mode here has at least one write bit, since a file without any is refused as read-only.
  // 0200 shows that the old file need not be readable to be replaced.
  for (const mode_t mode : {0600u, 0640u, 0604u, 0666u, 0200u}) {
    put_file("data", "old content, longer than the new");
    ASSERT_EQ(::chmod("data", mode), 0);
    EXPECT_TRUE(replace_file("data", bytes_of("new")).done()) << std::oct << mode;
    // Checked before the chmod that follows, which makes the 0200 file readable for the comparison
    // of its content.
    EXPECT_EQ(mode_of("data"), mode);
    ::chmod("data", 0600);
    EXPECT_EQ(file_bytes("data"), "new");
    EXPECT_EQ(entries(), Names{"data"});
  }
}

// A link of the user's own stands for the file it names: that file is
// replaced in its own directory, where the new file is made, and every link
// of the chain stays as it was.
TEST_F(FileReplace, AnOwnLinkIsWrittenThroughAndStays) {
  fs::create_directory("shared");
  fs::create_directory("node");
  put_file("shared/config", "old, longer than the new");
  ::chmod("shared/config", 0640);
  fs::create_symlink("shared/config", "direct");
  // A relative link is resolved from the directory that holds it, so from node/ this leads to
  // shared/config. "chained" thus takes two hops: node/next, then shared/config.
  fs::create_symlink("../shared/config", "node/next");
  fs::create_symlink("node/next", "chained");
  for (const char* name : {"direct", "chained"}) {
    SCOPED_TRACE(name);
    FileReplacement replacement;
    ASSERT_TRUE(replacement.begin(name).done());
    EXPECT_FALSE(replacement.in_place());
    // Seen between begin() and commit(): config and the temporary file. Being in the same
    // directory as the target is what lets the rename replace it in one step.
    EXPECT_EQ(entries("shared").size(), 2u);  // the new file beside the old one
    std::size_t written = 0;
    // The content written is the link's own name, so the second round cannot pass on what the
    // first one left.
    ASSERT_TRUE(replacement.write(bytes_of(name), written).done());
    ASSERT_TRUE(replacement.commit().done());
    EXPECT_EQ(file_bytes("shared/config"), name);
    EXPECT_EQ(mode_of("shared/config"), 0640u);
    EXPECT_TRUE(fs::is_symlink(name));
    EXPECT_EQ(entries(), (Names{"chained", "direct", "node", "shared"}));
    EXPECT_EQ(entries("shared"), Names{"config"});
    EXPECT_EQ(fs::read_symlink("node/next"), "../shared/config");
  }
}

struct Refusal {
  const char* what;
  std::function<void()> make;  // makes "target", or the directory, so
  ReplaceFailure failure;
};

// bind() creates the directory entry, and closing the descriptor does not remove it, so the socket
// file is still there for the test. The address starts zeroed and the copy stops one byte short,
// which keeps the path terminated.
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
    {"link to nothing", [] { fs::create_symlink("/nonexistent/target", "target"); },
     ReplaceFailure::dangling_link},
    {"loop of links",
     [] {
       // Two links that name each other: the chain has no end, and begin() reports the walk given
       // up as link_loop.
       fs::create_symlink("other", "target");
       fs::create_symlink("target", "other");
     },
     ReplaceFailure::link_loop},
    {"own link into a read-only directory",
     [] {
       fs::create_directory("locked");
       put_file("locked/file", "old");
       ::chmod("locked", 0555);
       // The link itself lies in a writable directory. The refusal shows that the rule looks at
       // the directory of the file the link stands for.
       fs::create_symlink("locked/file", "target");
     },
     ReplaceFailure::read_only_directory},
    {"file in a read-only directory",
     [] {
       put_file("target", "old");
       ::chmod(".", 0555);
     },
     ReplaceFailure::read_only_directory},
    {"no file in a read-only directory", [] { ::chmod(".", 0500); }, ReplaceFailure::read_only_directory},
};

// Made by root for another user (the tests run as root in CI).
const Refusal kRefusalsOfOthersLinks[] = {
    {"link of another user",
     [] {
       put_file("file", "old");
       fs::create_symlink("file", "target");
       ::lchown("target", test_support::kNobody, test_support::kNogroup);
     },
     ReplaceFailure::foreign_link},
    {"own link to another user's link",
     [] {
       put_file("file", "old");
       fs::create_symlink("file", "planted");
       ::lchown("planted", test_support::kNobody, test_support::kNogroup);
       fs::create_symlink("planted", "target");
     },
     ReplaceFailure::foreign_link},
};

TEST_F(FileReplace, RefusesAndTouchesNothing) {
  std::vector<Refusal> refusals(std::begin(kRefusals), std::end(kRefusals));
  if (test_support::can_be_another_user()) {
    refusals.insert(refusals.end(), std::begin(kRefusalsOfOthersLinks), std::end(kRefusalsOfOthersLinks));
  }
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    // A directory for each case, because some cases take the write bits from the current one. The
    // two objects are destroyed in reverse order, so CurrentDirectory ends before the
    // TempDirectory it points to.
    test_support::TempDirectory case_dir("dosfiles-refusal");
    test_support::CurrentDirectory in(case_dir.path());
    r.make();
    const Names before = entries();
    // Links are not read here: the one to /dev/zero would supply bytes without end. For the
    // foreign links the file behind them is checked separately below.
    const auto old = fs::is_symlink("target") ? std::nullopt : file_bytes("target");
    FileReplacement replacement;
    const ReplaceResult result = replacement.begin("target");
    EXPECT_EQ(result.failure, r.failure);
    // A refusal is a decision by the rules and carries no errno; a failed system call would leave
    // its error here.
    EXPECT_EQ(result.error, 0);
    EXPECT_TRUE(result.refused());
    // No descriptor is held after a refusal, and the unchanged listing below shows that no
    // temporary file was made.
    EXPECT_EQ(replacement.fd(), -1);
    EXPECT_EQ(entries(), before);
    ::chmod(".", 0700);
    if (old) {
      EXPECT_EQ(file_bytes("target"), old);
    }
    // Just the cases with another user's link make a "file"; it must not have been written through
    // the link.
    if (fs::exists("file")) {
      EXPECT_EQ(file_bytes("file"), "old");
    }
  }
}

TEST_F(FileReplace, AFullDiskLeavesTheOldFileAndNothingBesideIt) {
  const std::string big(5000, 'x');
  // The new content has 5000 bytes, so the limits stop it at the first byte, partway, and one byte
  // before the end. A short write is no error in itself: write() tries again with the rest, and
  // that attempt gives EFBIG.
  for (const rlim_t limit : {0u, 1000u, 4999u}) {
    put_file("data", "old");
    ReplaceResult result;
    {
      // The limit ends with this block, so that it does not also hit the checks or the put_file of
      // the next round.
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
    // Four bytes are already in the new file, so a limit of 6 leaves room for "tw". The third byte
    // fails with EFBIG, and `written` counts this call's 2 bytes, not the 6 in total.
    test_support::FileSizeLimit full(6);
    EXPECT_EQ(replacement.write(bytes_of("two"), written).error, EFBIG);
    EXPECT_EQ(written, 2u);
  }
  EXPECT_EQ(file_bytes("data"), "old");  // nothing in place before the commit
  // A failed write does not end the replacement: the caller may still commit, and what arrived
  // then becomes the file. Whoever wants the old file kept must call abandon() or let the object
  // go.
  ASSERT_TRUE(replacement.commit().done());
  EXPECT_EQ(replacement.fd(), -1);
  EXPECT_EQ(file_bytes("data"), "one tw");
  EXPECT_EQ(entries(), Names{"data"});
}

// Replaced by root, a door's file stays the door's.
TEST_F(FileReplace, AReplacedFileKeepsItsOwnerAndGroup) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  const struct {
    uid_t uid;
    gid_t gid;
    mode_t mode;
  } owners[] = {{test_support::kNobody, test_support::kNogroup, 0640},
                {0, test_support::kNogroup, 0660},
                {test_support::kNobody, 0, 06750}};
  for (const auto& owner : owners) {
    put_file("data", "old");
    ASSERT_EQ(::chown("data", owner.uid, owner.gid), 0);
    // The mode is set after the owner because chown may clear the set-ID bits, and the last case
    // (06750) has both. begin() has to keep the same order on the new file, or this case would
    // lose them.
    ASSERT_EQ(::chmod("data", owner.mode), 0);
    ASSERT_TRUE(replace_file("data", bytes_of("new")).done());
    const struct stat info = stat_of("data");
    EXPECT_EQ(info.st_uid, owner.uid);
    EXPECT_EQ(info.st_gid, owner.gid);
    EXPECT_EQ(info.st_mode & 07777, owner.mode);
    EXPECT_EQ(file_bytes("data"), "new");
  }
}

// Every name of a file with other hard links keeps seeing it: it is
// written over, not replaced.
TEST_F(FileReplace, AFileWithOtherHardLinksIsRewrittenInPlace) {
  put_file("data", "old content, longer than the new");
  ASSERT_EQ(::link("data", "alias"), 0);
  // The inode tells the two paths apart: a rename would put another inode under "data" and leave
  // "alias" with the old content.
  const ino_t inode = stat_of("data").st_ino;
  FileReplacement replacement;
  ASSERT_TRUE(replacement.begin("data").done());
  EXPECT_TRUE(replacement.in_place());
  std::size_t written = 0;
  ASSERT_TRUE(replacement.write(bytes_of("new "), written).done());
  // Continues after the first piece, 8 bytes in all. The old content has 32, so no room needs
  // reserving, and commit() cuts off the 24 old bytes that would otherwise follow "new text".
  ASSERT_TRUE(replacement.write(bytes_of("text"), written).done());
  ASSERT_TRUE(replacement.commit().done());
  EXPECT_EQ(file_bytes("data"), "new text");
  EXPECT_EQ(file_bytes("alias"), "new text");
  EXPECT_EQ(stat_of("data").st_ino, inode);
  EXPECT_EQ(entries(), (Names{"alias", "data"}));
}

// The room for a longer content is taken before an old byte is written
// over, so a full disk leaves the old content whole there too.
TEST_F(FileReplace, InPlaceAFullDiskLeavesTheOldFile) {
  put_file("data", "old");
  ASSERT_EQ(::link("data", "alias"), 0);
  // The file is made once, before the loop, so each round also depends on the last having left it
  // whole. A limit of 2 lies even below the 3 bytes already there.
  for (const rlim_t limit : {0u, 2u, 1000u}) {
    ReplaceResult result;
    {
      test_support::FileSizeLimit full(limit);
      // All 5000 bytes come in one write(), which asks reserve() for the room first. That fails
      // with EFBIG before "old" is touched; without it, a limit of 1000 would let 1000 new bytes
      // over the old ones.
      result = replace_file("data", bytes_of(std::string(5000, 'x')));
    }
    EXPECT_EQ(result.failure, ReplaceFailure::write) << limit;
    EXPECT_EQ(result.error, EFBIG) << limit;
    EXPECT_EQ(file_bytes("alias"), "old") << limit;
  }
}

// A door's user may write its file but not the door's directory: the file
// is written over, in place, with nothing made beside it.
TEST_F(FileReplace, AWritableFileInADirectoryTheUserCannotWriteIsRewrittenInPlace) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  ASSERT_EQ(::chmod(".", 0755), 0);
  put_file("data", "old content, longer than the new");
  put_file("theirs", "old");
  ASSERT_EQ(::chown("data", test_support::kNobody, test_support::kNogroup), 0);
  const ino_t inode = stat_of("data").st_ino;
  ReplaceResult result;
  ReplaceResult refused;
  {
    test_support::AsOtherUser door;
    result = replace_file("data", bytes_of("new"));
    refused = replace_file("theirs", bytes_of("new"));
  }
  EXPECT_TRUE(result.done());
  EXPECT_EQ(file_bytes("data"), "new");
  EXPECT_EQ(stat_of("data").st_ino, inode);
  EXPECT_EQ(stat_of("data").st_uid, test_support::kNobody);
  // A file the user may not write is refused before anything is tried.
  EXPECT_EQ(refused.failure, ReplaceFailure::not_writable);
  EXPECT_TRUE(refused.refused());
  EXPECT_EQ(file_bytes("theirs"), "old");
  EXPECT_EQ(entries(), (Names{"data", "theirs"}));
}

TEST_F(FileReplace, AReplacementNotCommittedLeavesTheOldFile) {
  put_file("data", "old");
  {
    // Leaving this block without commit() runs the destructor, whose abandon() closes and unlinks
    // the temporary file.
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

namespace dosfiles {
namespace {

// Until it is complete the new file is the writer's alone: created 0600,
// given the old one's bits only at the commit.
TEST_F(FileReplace, TheNewFileIsPrivateUntilItIsComplete) {
  put_file("data", "old");
  ASSERT_EQ(::chmod("data", 0644), 0);
  for (const char* name : {"data", "fresh"}) {
    SCOPED_TRACE(name);
    FileReplacement replacement;
    ASSERT_TRUE(replacement.begin(name).done());
    std::size_t written = 0;
    ASSERT_TRUE(replacement.write(bytes_of("new"), written).done());
    Names beside;
    for (const std::string& entry : entries()) {
      if (entry.starts_with(".")) {
        beside.push_back(entry);
      }
    }
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_EQ(mode_of(beside[0].c_str()), 0600u);
    ASSERT_TRUE(replacement.commit().done());
    EXPECT_EQ(mode_of(name), 0644u);
  }
}

// A sysop's ACL (the door's user may read the file, its group may not
// write it) and other extended attributes come through a save, as the
// permission bits do, for a file and for the file behind a link.
TEST_F(FileReplace, AReplacedFileKeepsItsAclAndExtendedAttributes) {
  fs::create_directory("shared");
  put_file("shared/data", "old");
  ASSERT_EQ(::chmod("shared/data", 0640), 0);
  if (!test_support::set_acl("shared/data", "u:daemon:rw,g::r") ||
      !test_support::set_user_attribute("shared/data", "user.origin", "node 1")) {
    GTEST_SKIP() << "setfacl or setfattr, or ACLs on this file system, missing";
  }
  fs::create_symlink("shared/data", "link");
  const test_support::FileLook before = test_support::look_of("shared/data");
  ASSERT_EQ(before.attributes.count("system.posix_acl_access"), 1u);
  for (const char* name : {"shared/data", "link"}) {
    ASSERT_TRUE(replace_file(name, bytes_of(name)).done()) << name;
    EXPECT_EQ(test_support::look_of("shared/data"), before) << name;
    EXPECT_EQ(file_bytes("shared/data"), name);
  }
}

// A directory with a default ACL gives it to every file created there. A
// file that had no ACL of its own keeps none through a save, replaced or
// copied (the door's other users may not read it after the save if they
// could not before); a file saved where there was none takes the
// directory's, as any new file there does.
TEST_F(FileReplace, ADirectorysDefaultAclReachesOnlyANewFile) {
  fs::create_directory("node");
  put_file("node/data", "old");
  ASSERT_EQ(::chmod("node/data", 0640), 0);
  if (!test_support::set_acl("node", "d:u:daemon:rwx")) {
    GTEST_SKIP() << "setfacl, or ACLs on this file system, missing";
  }
  const test_support::FileLook before = test_support::look_of("node/data");
  ASSERT_EQ(before.attributes.count("system.posix_acl_access"), 0u);
  ASSERT_TRUE(replace_file("node/data", bytes_of("new")).done());
  EXPECT_EQ(test_support::look_of("node/data"), before);
  const int like = ::open("node/data", O_RDONLY);
  ASSERT_GE(like, 0);
  FileReplacement copy;
  ASSERT_TRUE(copy.begin("node/copy", like).done());
  ::close(like);
  ASSERT_TRUE(copy.commit().done());
  EXPECT_EQ(test_support::look_of("node/copy"), before);
  ASSERT_TRUE(replace_file("node/fresh", bytes_of("new")).done());
  EXPECT_EQ(test_support::look_of("node/fresh").attributes.count("system.posix_acl_access"), 1u);
}

// A new file made to look like another (Exit.BBS as a copy of ExitInfo.BBS):
// that file's bits, owner, group and attributes, not those of whoever runs.
TEST_F(FileReplace, ANewFileMadeLikeAnotherTakesItsAttributes) {
  put_file("model", "model");
  ASSERT_EQ(::chmod("model", 0600), 0);
  if (test_support::can_be_another_user()) {
    ASSERT_EQ(::chown("model", test_support::kNobody, test_support::kNogroup), 0);
  }
  const bool attributes = test_support::set_acl("model", "u:daemon:r") &&
                          test_support::set_user_attribute("model", "user.origin", "the BBS");
  const int like = ::open("model", O_RDONLY);
  ASSERT_GE(like, 0);
  FileReplacement replacement;
  ASSERT_TRUE(replacement.begin("copy", like).done());
  std::size_t written = 0;
  ASSERT_TRUE(replacement.write(bytes_of("copy"), written).done());
  ::close(like);  // read at the beginning: the copy's source is closed before its commit
  ASSERT_TRUE(replacement.commit().done());
  const test_support::FileLook model = test_support::look_of("model");
  EXPECT_EQ(test_support::look_of("copy"), model);
  EXPECT_EQ(model.attributes.size(), attributes ? 2u : 0u);
}

// The editors' rule: a file this user may not write is never replaced, even
// in a directory where anyone may rename over it; the kernel's answer
// counts, an ACL that grants the write included.
TEST_F(FileReplace, AFileTheUserMayNotWriteIsRefused) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  ASSERT_EQ(::chmod(".", 0777), 0);
  put_file("roots", "old");
  ASSERT_EQ(::chmod("roots", 0644), 0);
  put_file("granted", "old");
  ASSERT_EQ(::chmod("granted", 0640), 0);
  const bool acl = test_support::set_acl("granted", "u:nobody:rw");
  ReplaceResult refused;
  ReplaceResult allowed;
  {
    test_support::AsOtherUser door;
    refused = replace_file("roots", bytes_of("new"));
    if (acl) {
      allowed = replace_file("granted", bytes_of("new"));
    }
  }
  EXPECT_EQ(refused.failure, ReplaceFailure::not_writable);
  EXPECT_TRUE(refused.refused());
  EXPECT_EQ(file_bytes("roots"), "old");
  EXPECT_EQ(stat_of("roots").st_uid, 0u);
  EXPECT_TRUE(allowed.done());
  EXPECT_EQ(entries(), (Names{"granted", "roots"}));
}

}  // namespace
}  // namespace dosfiles
