// Dropfix end to end under faults: read-only files, directories and links
// where the drop files belong, names in other letter cases, a full disk at
// each write, and a kill, an error or Ctrl-C injected (by strace) at each
// file system call of a cycle. After every one of them the 2.0/g record
// still exists whole in ExitInfo.BBS or Exit.BBS.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "dropfix_fixture.h"
#include "tests/support/file_attributes.h"
#include "tests/support/fuse_mount.h"
#include "tests/support/machine_can.h"
#include "tests/support/other_user.h"

namespace dropfix::test {
namespace {

// The record in its two states: kRecord is the 2.0/g form that must never be lost, kDown the
// converted form that /Old leaves in ExitInfo.BBS. The tests compare whole files against these
// two, so one byte lost, added or changed counts as damage.
const std::string kRecord = Record20g();
// Built from kRecord, so it has to stay below it: namespace-scope objects in one source file are
// initialised from top to bottom.
const std::string kDown = Down(kRecord);

using Faults = DropfixCase;

// One row of a table: setup fills the directory, Dropfix runs once with args, then output and exit
// code are compared exactly and check looks at the files. The name becomes part of the gtest test
// name, so it has to be unique and made of letters, digits and underscores.
struct OddCase {
  std::string name;
  std::vector<std::string> args;
  // Takes the base fixture because TableCase is declared further down; the functions get at the
  // directory through As().
  std::function<void(const DropfixCase&)> setup;
  std::string out;
  int exit_code;
  std::function<void(const DropfixCase&)> check;
};

// The case's directory as the tables' setup and check functions see it;
// every fixture that runs such a table derives from it.
class TableCase : public DropfixCase {
 public:
  using DropfixCase::At;
  using DropfixCase::Dropfix;
  using DropfixCase::Entries;
  using DropfixCase::Read;
  using DropfixCase::Write;
};

// Derives from TableCase and not straight from DropfixCase, since the rows cast the fixture back
// to TableCase.
class OddFiles : public TableCase, public ::testing::WithParamInterface<OddCase> {};

// An unchecked downcast: it is valid only when c really is a TableCase. Passing a fixture derived
// directly from DropfixCase, such as Injected, would compile and be undefined behaviour.
const TableCase& As(const DropfixCase& c) { return static_cast<const TableCase&>(c); }

// Writes the file first and takes the write bits away afterwards; in the other order a user other
// than root could not open it for writing.
void MakeReadOnly(const DropfixCase& c, const std::string& name, const std::string& bytes) {
  // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
  // and the file is closed before the chmod.
  std::ofstream(As(c).At(name), std::ios::binary) << bytes;
  chmod(As(c).At(name).c_str(), 0444);
}

// The rows call Dropfix with /Old or with no argument to convert, and with /NEW to regenerate.
// Expected output is compared whole, the address in a runtime error included, so a run that halts
// at another step fails its row even when the exit code is the same.
std::vector<OddCase> OddCases() {
  return {
      {"ReadOnlyInfoConvertHaltsWith5",
       {"/Old"},
       [](const DropfixCase& c) {
         MakeReadOnly(c, "ExitInfo.BBS", kRecord);
         As(c).Write("Exit.BBS", "old saved");
       },
       kSaving + kConverting + "Runtime error 005 at 0003:0060.\n",
       5,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kRecord);
         // The old saved file is gone and no new one stands in its place. Nothing is lost by that,
         // because the read-only ExitInfo.BBS still holds the full record.
         EXPECT_EQ(As(c).Read("Exit.BBS"), std::nullopt);
       }},
      {"ReadOnlyInfoRegenerateIsNotFound",
       {"/NEW"},
       [](const DropfixCase& c) {
         MakeReadOnly(c, "ExitInfo.BBS", kDown);
         As(c).Write("Exit.BBS", kRecord);
       },
       kRegenerating + kInfoNotFound,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kDown);
         EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
       }},
      {"ReadOnlySavedRegenerateIsNotFound",
       {"/NEW"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kDown);
         MakeReadOnly(c, "Exit.BBS", kRecord);
       },
       kRegenerating + kSavedNotFound,
       0,
       [](const DropfixCase& c) {
         // Although the run ends with 0, the converted ExitInfo.BBS is expected to be gone: with a
         // saved file that cannot be used, only that saved file remains, and it holds the record.
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), std::nullopt);
         EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
       }},
      {"ReadOnlySavedConvertCannotErase",
       {},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kRecord);
         MakeReadOnly(c, "Exit.BBS", "old saved");
       },
       kSaving + "Runtime error 005 at 0003:0030.\n",
       5,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kRecord);
         // The halt comes before anything is saved or converted, so both files keep the bytes they
         // started with.
         EXPECT_EQ(As(c).Read("Exit.BBS"), "old saved");
       }},
      {"DirectoryInfoConvert",
       {},
       [](const DropfixCase& c) { fs::create_directory(As(c).At("ExitInfo.BBS")); },
       kSaving + kConverting + "Runtime error 005 at 0003:0060.\n",
       5,
       [](const DropfixCase& c) {
         EXPECT_TRUE(fs::is_directory(As(c).At("ExitInfo.BBS")));
         // The exact list also shows that no Exit.BBS was made from something that is not a file.
         EXPECT_EQ(As(c).Entries(), std::vector<std::string>{"ExitInfo.BBS"});
       }},
      {"DirectoryInfoRegenerate",
       {"/NEW"},
       [](const DropfixCase& c) {
         fs::create_directory(As(c).At("ExitInfo.BBS"));
         As(c).Write("Exit.BBS", kRecord);
       },
       kRegenerating + kInfoNotFound,
       0,
       [](const DropfixCase& c) {
         EXPECT_TRUE(fs::is_directory(As(c).At("ExitInfo.BBS")));
         EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
       }},
      {"DirectorySavedConvert",
       {"/Old"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kRecord);
         fs::create_directory(As(c).At("Exit.BBS"));
       },
       kSaving + "Runtime error 005 at 0003:0030.\n",
       5,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kRecord);
         EXPECT_TRUE(fs::is_directory(As(c).At("Exit.BBS")));
       }},
      {"DirectorySavedRegenerate",
       {"/NEW"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kDown);
         fs::create_directory(As(c).At("Exit.BBS"));
       },
       kRegenerating + kSavedNotFound,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), std::nullopt);
         EXPECT_TRUE(fs::is_directory(As(c).At("Exit.BBS")));
       }},
      {"UpperCaseNamesConvert",
       {"/Old"},
       [](const DropfixCase& c) { As(c).Write("EXITINFO.BBS", kRecord); },
       kSaving + kConverting + kProcessed,
       0,
       [](const DropfixCase& c) {
         // The file that was there keeps its upper-case name, while the newly made one is spelled
         // Exit.BBS. The expected lists are in byte order: 'X' (0x58) comes before 'x' (0x78), so
         // EXITINFO.BBS stands first.
         EXPECT_EQ(As(c).Entries(), (std::vector<std::string>{"EXITINFO.BBS", "Exit.BBS"}));
         EXPECT_EQ(As(c).Read("EXITINFO.BBS"), kDown);
         EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
       }},
      {"LowerAndUpperCaseNamesRegenerate",
       {"/NEW"},
       [](const DropfixCase& c) {
         As(c).Write("exitinfo.bbs", kDown);
         As(c).Write("EXIT.BBS", kRecord);
       },
       kRegenerating + kRestored,
       0,
       [](const DropfixCase& c) {
         // EXIT.BBS was found under its other spelling and erased after the restore, and the
         // rewritten file keeps its lower-case name. A second file spelled ExitInfo.BBS would show
         // up in this list.
         EXPECT_EQ(As(c).Entries(), std::vector<std::string>{"exitinfo.bbs"});
         EXPECT_EQ(As(c).Read("exitinfo.bbs"), kRecord);
       }},
      {"ExactNameWinsOverOtherCase",
       {"/Old"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kRecord);
         // Both spellings exist at once on a case-sensitive file system. The bytes of the second
         // one are no record, so picking it by mistake would show in the result.
         As(c).Write("EXITINFO.BBS", "other case");
       },
       kSaving + kConverting + kProcessed,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kDown);
         EXPECT_EQ(As(c).Read("EXITINFO.BBS"), "other case");
       }},
      {"SavedLinkConvertLeavesItsTarget",
       {"/Old"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kRecord);
         fs::create_directory(As(c).At("elsewhere"));
         As(c).Write("elsewhere/precious", "precious");
         fs::create_symlink(As(c).At("elsewhere/precious"), As(c).At("Exit.BBS"));
       },
       kSaving + kConverting + kProcessed,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("elsewhere/precious"), "precious");
         // Saving puts a regular file where the link was. Writing through the link would have
         // overwritten the file it points to.
         EXPECT_FALSE(fs::is_symlink(As(c).At("Exit.BBS")));
         EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kDown);
       }},
      {"SavedLinkRegenerateReadsThroughAndErasesTheLink",
       {"/NEW"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kDown);
         fs::create_directory(As(c).At("elsewhere"));
         As(c).Write("elsewhere/saved", kRecord);
         fs::create_symlink(As(c).At("elsewhere/saved"), As(c).At("Exit.BBS"));
       },
       kRegenerating + kRestored,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("elsewhere/saved"), kRecord);
         // symlink_status looks at the link itself and does not follow it, so this asks whether
         // the name Exit.BBS is gone, whatever has become of its target.
         EXPECT_FALSE(fs::exists(fs::symlink_status(As(c).At("Exit.BBS"))));
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kRecord);
       }},
      // A link of the user's own stands for its file: that file is rewritten
      // in its own directory, and the link stays.
      {"InfoLinkIsWrittenThroughAndStays",
       {"/NEW"},
       [](const DropfixCase& c) {
         fs::create_directory(As(c).At("elsewhere"));
         As(c).Write("elsewhere/info", kDown);
         // A relative target, which counts from the directory of the link. The convert case below
         // uses an absolute one, so both ways of resolving a link are covered.
         fs::create_symlink("elsewhere/info", As(c).At("ExitInfo.BBS"));
         As(c).Write("Exit.BBS", kRecord);
       },
       kRegenerating + kRestored,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("elsewhere/info"), kRecord);
         EXPECT_TRUE(fs::is_symlink(As(c).At("ExitInfo.BBS")));
         EXPECT_EQ(As(c).Entries(), (std::vector<std::string>{"ExitInfo.BBS", "elsewhere"}));
         // Entries() lists one directory without descending, so the target's directory needs a
         // look of its own: a temporary file left beside the real file would not be seen by the
         // check at the end of the test.
         EXPECT_EQ(As(c).Entries("elsewhere"), std::vector<std::string>{"info"});
       }},
      {"InfoLinkConvertSavesAndWritesThrough",
       {"/Old"},
       [](const DropfixCase& c) {
         fs::create_directory(As(c).At("elsewhere"));
         As(c).Write("elsewhere/info", kRecord);
         fs::create_symlink(As(c).At("elsewhere/info"), As(c).At("ExitInfo.BBS"));
       },
       kSaving + kConverting + kProcessed,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("elsewhere/info"), kDown);
         EXPECT_TRUE(fs::is_symlink(As(c).At("ExitInfo.BBS")));
         EXPECT_FALSE(fs::is_symlink(As(c).At("Exit.BBS")));
         EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
       }},
      {"DanglingInfoLinkConvertIsDenied",
       {"/Old"},
       [](const DropfixCase& c) { fs::create_symlink("missing", As(c).At("ExitInfo.BBS")); },
       kSaving + kConverting + "Runtime error 005 at 0003:0060.\n",
       5,
       [](const DropfixCase& c) {
         // The link still dangles: no file called "missing" was created through it, and no
         // Exit.BBS was made either, as the list of entries shows.
         EXPECT_TRUE(fs::is_symlink(As(c).At("ExitInfo.BBS")));
         EXPECT_EQ(As(c).Entries(), std::vector<std::string>{"ExitInfo.BBS"});
       }},
      // Every name of a drop file with other hard links sees the new record.
      {"HardLinkedInfoIsRewrittenInPlace",
       {"/Old"},
       [](const DropfixCase& c) {
         fs::create_directory(As(c).At("node2"));
         As(c).Write("ExitInfo.BBS", kRecord);
         fs::create_hard_link(As(c).At("ExitInfo.BBS"), As(c).At("node2/ExitInfo.BBS"));
       },
       kSaving + kConverting + kProcessed,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kDown);
         EXPECT_EQ(As(c).Read("node2/ExitInfo.BBS"), kDown);
         EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
         // Putting a new file in place by rename would give ExitInfo.BBS an inode of its own and
         // leave the old bytes under node2. equivalent() compares device and inode, so it shows
         // that the two names are still one file, beyond having equal contents.
         EXPECT_TRUE(fs::equivalent(As(c).At("ExitInfo.BBS"), As(c).At("node2/ExitInfo.BBS")));
       }},
      {"HardLinkedInfoIsRegeneratedInPlace",
       {"/NEW"},
       [](const DropfixCase& c) {
         fs::create_directory(As(c).At("node2"));
         As(c).Write("ExitInfo.BBS", kDown);
         fs::create_hard_link(As(c).At("ExitInfo.BBS"), As(c).At("node2/ExitInfo.BBS"));
         As(c).Write("Exit.BBS", kRecord);
       },
       kRegenerating + kRestored,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kRecord);
         EXPECT_EQ(As(c).Read("node2/ExitInfo.BBS"), kRecord);
         EXPECT_EQ(As(c).Entries(), (std::vector<std::string>{"ExitInfo.BBS", "node2"}));
       }},
      // A pipe (no writer ever comes) or a device is never opened: each is an
      // access that is denied, at once.
      {"PipeInfoConvertIsDenied",
       {"/Old"},
       [](const DropfixCase& c) {
         // A failed ASSERT here leaves only this lambda, not the test: the test goes on to run
         // Dropfix, and the case is reported as failed at the end.
         ASSERT_EQ(mkfifo(As(c).At("ExitInfo.BBS").c_str(), 0666), 0);
         As(c).Write("Exit.BBS", kRecord);
       },
       kSaving + kConverting + "Runtime error 005 at 0003:0060.\n",
       5,
       [](const DropfixCase& c) {
         // Asks for the type without opening the pipe; opening it for reading would wait for a
         // writer for ever.
         EXPECT_EQ(fs::status(As(c).At("ExitInfo.BBS")).type(), fs::file_type::fifo);
         // With no record to be had from the pipe, Exit.BBS holds the only copy. It has to outlive
         // the failed run, unlike the worthless "old saved" in the read-only case.
         EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
       }},
      {"DeviceLinkInfoConvertIsDenied",
       {"/Old"},
       [](const DropfixCase& c) { fs::create_symlink("/dev/zero", As(c).At("ExitInfo.BBS")); },
       kSaving + kConverting + "Runtime error 005 at 0003:0060.\n",
       5,
       [](const DropfixCase& c) { EXPECT_EQ(As(c).Entries(), std::vector<std::string>{"ExitInfo.BBS"}); }},
      {"PipeInfoRegenerateIsNotFound",
       {"/NEW"},
       [](const DropfixCase& c) {
         ASSERT_EQ(mkfifo(As(c).At("ExitInfo.BBS").c_str(), 0666), 0);
         As(c).Write("Exit.BBS", kRecord);
       },
       kRegenerating + kInfoNotFound,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(fs::status(As(c).At("ExitInfo.BBS")).type(), fs::file_type::fifo);
         EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
       }},
      {"DeviceLinkSavedRegenerateIsNotFound",
       {"/NEW"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kDown);
         // /dev/zero can be opened and never ends, so a program that read the saved record through
         // this link would get zeros without limit instead of an error.
         fs::create_symlink("/dev/zero", As(c).At("Exit.BBS"));
       },
       kRegenerating + kSavedNotFound,
       0,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), std::nullopt);
         EXPECT_TRUE(fs::is_symlink(As(c).At("Exit.BBS")));
       }},
      // A directory without write bits is read-only, also for root: nothing is
      // created, erased or replaced in it.
      {"ReadOnlyDirectoryConvertsNothing",
       {"/Old"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kRecord);
         // Mode 0555 alone does not stop root, for whom the kernel passes over missing write bits.
         // When the tests run as root, the refusal expected here has to come from a check in
         // Dropfix itself.
         chmod(As(c).At("").c_str(), 0555);
       },
       kSaving + kNotSaved,
       1,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Entries(), std::vector<std::string>{"ExitInfo.BBS"});
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kRecord);
       }},
      {"ReadOnlyDirectoryKeepsAnOldSaved",
       {"/Old"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kRecord);
         // The one difference from the case before: an old Exit.BBS is in the way. The run then
         // halts with 5 on that file, where without it the save fails with the "not saved" message
         // and exit code 1.
         As(c).Write("Exit.BBS", "old saved");
         chmod(As(c).At("").c_str(), 0555);
       },
       kSaving + "Runtime error 005 at 0003:0030.\n",
       5,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kRecord);
         EXPECT_EQ(As(c).Read("Exit.BBS"), "old saved");
       }},
      {"ReadOnlyDirectoryRegeneratesNothing",
       {"/NEW"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kDown);
         As(c).Write("Exit.BBS", kRecord);
         chmod(As(c).At("").c_str(), 0555);
       },
       kRegenerating + "Runtime error 005 at 0004:0080.\n",
       5,
       [](const DropfixCase& c) {
         EXPECT_EQ(As(c).Entries().size(), 2u);
         EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kDown);
         EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
       }},
      {"PermissionBitsAreKept",
       {"/Old"},
       [](const DropfixCase& c) {
         As(c).Write("ExitInfo.BBS", kRecord);
         // An unusual mode on purpose. A file created afresh under the common umask 022 would have
         // 0644, so 0604 can be seen to have been carried over.
         chmod(As(c).At("ExitInfo.BBS").c_str(), 0604);
       },
       kSaving + kConverting + kProcessed,
       0,
       [](const DropfixCase& c) {
         struct stat st {};
         ASSERT_EQ(stat(As(c).At("ExitInfo.BBS").c_str(), &st), 0);
         // The mask drops the file type from st_mode and keeps the permission, set-id and sticky
         // bits.
         EXPECT_EQ(st.st_mode & 07777, 0604u);
       }},
  };
}

// Runs one row of the table: setup, a single run, exact comparison of output and exit code, then
// the row's own check. Whatever the outcome, no name containing ".new", the mark of an unfinished
// file, may be left in the directory.
TEST_P(OddFiles, EndAsExpected) {
  const OddCase& c = GetParam();
  c.setup(*this);
  const RunResult result = Dropfix(c.args);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.exit_code, c.exit_code);
  c.check(*this);
  for (const std::string& name : Entries()) {
    EXPECT_EQ(name.find(".new"), std::string::npos) << "left behind: " << name;
  }
}

// Uses the row's name as the test's suffix in place of a running number, so that a failing case
// can be told, and picked with a filter, by name.
INSTANTIATE_TEST_SUITE_P(Dropfix, OddFiles, ::testing::ValuesIn(OddCases()),
                         [](const auto& param_info) { return param_info.param.name; });

// Another user in play: links that nobody planted for a run by root, the
// door's user (nobody) owning the drop file while root runs Dropfix, and
// the door's user running it in a directory it may not change. Only root
// can set these up (CI runs the tests as root); skipped otherwise.
struct UserCase {
  // The same kind of row as in OddCases(), with its setup run as root; only the run of Dropfix may
  // change user.
  OddCase odd;
  bool as_door = false;  // Dropfix run as nobody
};

// lchown acts on a link itself. chown would follow it and give away the target, and then the
// planted links below would still belong to root and test nothing.
void GiveToDoor(const DropfixCase& c, const std::string& name) {
  ASSERT_EQ(lchown(As(c).At(name).c_str(), test_support::kNobody, test_support::kNogroup), 0);
}

std::vector<UserCase> UserCases() {
  const auto planted_info_link = [](const DropfixCase& c) {
    fs::create_directory(As(c).At("elsewhere"));
    As(c).Write("elsewhere/precious", kRecord);
    fs::create_symlink(As(c).At("elsewhere/precious"), As(c).At("ExitInfo.BBS"));
    GiveToDoor(c, "ExitInfo.BBS");
  };
  const auto precious_untouched = [](const DropfixCase& c) {
    EXPECT_EQ(As(c).Read("elsewhere/precious"), kRecord);
    EXPECT_TRUE(fs::is_symlink(As(c).At("ExitInfo.BBS")));
  };
  return {
      {{"PlantedInfoLinkConvertHaltsWith5",
        {"/Old"},
        planted_info_link,
        kSaving + kConverting + "Runtime error 005 at 0003:0060.\n",
        5,
        [=](const DropfixCase& c) {
          precious_untouched(c);
          EXPECT_EQ(As(c).Entries(), (std::vector<std::string>{"ExitInfo.BBS", "elsewhere"}));
        }}},
      {{"PlantedInfoLinkRegenerateIsNotFound",
        {"/NEW"},
        [=](const DropfixCase& c) {
          planted_info_link(c);
          As(c).Write("Exit.BBS", kRecord);
        },
        kRegenerating + kInfoNotFound,
        0,
        [=](const DropfixCase& c) {
          precious_untouched(c);
          EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
        }}},
      {{"PlantedSavedLinkRegenerateIsNotFound",
        {"/NEW"},
        [](const DropfixCase& c) {
          As(c).Write("ExitInfo.BBS", kDown);
          fs::create_directory(As(c).At("elsewhere"));
          As(c).Write("elsewhere/precious", "precious");
          fs::create_symlink(As(c).At("elsewhere/precious"), As(c).At("Exit.BBS"));
          GiveToDoor(c, "Exit.BBS");
        },
        kRegenerating + kSavedNotFound,
        0,
        [](const DropfixCase& c) {
          EXPECT_EQ(As(c).Read("elsewhere/precious"), "precious");
          EXPECT_TRUE(fs::is_symlink(As(c).At("Exit.BBS")));
          EXPECT_FALSE(fs::exists(fs::symlink_status(As(c).At("ExitInfo.BBS"))));
        }}},
      {{"TheDoorsFileStaysTheDoorsThroughACycle",
        {"/Old"},
        [](const DropfixCase& c) {
          As(c).Write("ExitInfo.BBS", kRecord);
          GiveToDoor(c, "ExitInfo.BBS");
          chmod(As(c).At("ExitInfo.BBS").c_str(), 0640);
        },
        kSaving + kConverting + kProcessed,
        0,
        [](const DropfixCase& c) {
          struct stat st {};
          ASSERT_EQ(stat(As(c).At("ExitInfo.BBS").c_str(), &st), 0);
          EXPECT_EQ(st.st_uid, test_support::kNobody);
          EXPECT_EQ(st.st_gid, test_support::kNogroup);
          EXPECT_EQ(st.st_mode & 07777, 0640u);
          EXPECT_EQ(As(c).Dropfix({"/NEW"}).exit_code, 0);
          ASSERT_EQ(stat(As(c).At("ExitInfo.BBS").c_str(), &st), 0);
          EXPECT_EQ(st.st_uid, test_support::kNobody);
          EXPECT_EQ(st.st_gid, test_support::kNogroup);
          EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kRecord);
        }}},
      // Root's /Old keeps the door's 0600 file the door's, and so its copy:
      // a world-readable Exit.BBS of root's would hold the caller's whole
      // record, and the door's /NEW could not open it, erase the 1.11 file
      // as the rules say for a missing copy, and leave no drop file at all.
      {{"RootsOldThenTheDoorsNewLosesNothing",
        {"/Old"},
        [](const DropfixCase& c) {
          chmod(As(c).At("").c_str(), 0777);
          As(c).Write("ExitInfo.BBS", kRecord);
          GiveToDoor(c, "ExitInfo.BBS");
          chmod(As(c).At("ExitInfo.BBS").c_str(), 0600);
        },
        kSaving + kConverting + kProcessed,
        0,
        [](const DropfixCase& c) {
          const test_support::FileLook door{0600, test_support::kNobody, test_support::kNogroup, {}};
          EXPECT_EQ(test_support::look_of(As(c).At("Exit.BBS")), door);
          EXPECT_EQ(test_support::look_of(As(c).At("ExitInfo.BBS")), door);
          RunOptions as_door;
          as_door.prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
          const RunResult next = As(c).Dropfix({"/NEW"}, as_door);
          EXPECT_EQ(next.out, kRegenerating + kRestored);
          EXPECT_EQ(next.exit_code, 0);
          EXPECT_TRUE(As(c).Read("ExitInfo.BBS") == kRecord);
          EXPECT_EQ(test_support::look_of(As(c).At("ExitInfo.BBS")), door);
          EXPECT_EQ(As(c).Entries(), std::vector<std::string>{"ExitInfo.BBS"});
        }}},
      // The drop file reached through the door's own link, in a directory the
      // door may not change: rewritten in place there.
      {{"DoorsLinkIntoADirectoryItCannotChange",
        {"/Old"},
        [](const DropfixCase& c) {
          chmod(As(c).At("").c_str(), 0777);
          fs::create_directory(As(c).At("bbs"));
          chmod(As(c).At("bbs").c_str(), 0755);
          As(c).Write("bbs/ExitInfo.BBS", kRecord);
          GiveToDoor(c, "bbs/ExitInfo.BBS");
          fs::create_symlink("bbs/ExitInfo.BBS", As(c).At("ExitInfo.BBS"));
          GiveToDoor(c, "ExitInfo.BBS");
        },
        kSaving + kConverting + kProcessed,
        0,
        [](const DropfixCase& c) {
          EXPECT_EQ(As(c).Read("bbs/ExitInfo.BBS"), kDown);
          EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
          EXPECT_EQ(As(c).Entries("bbs"), std::vector<std::string>{"ExitInfo.BBS"});
          RunOptions door;
          door.prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
          EXPECT_EQ(As(c).Dropfix({"/NEW"}, door).exit_code, 0);
          EXPECT_EQ(As(c).Read("bbs/ExitInfo.BBS"), kRecord);
          EXPECT_EQ(As(c).Entries(), (std::vector<std::string>{"ExitInfo.BBS", "bbs"}));
        }},
       true},
      // Where Exit.BBS cannot be erased, ExitInfo.BBS is not regenerated
      // either: the next /NEW would merge the 2.0/g record as a 1.11 one.
      {{"DirectoryTheDoorCannotChangeRegeneratesNothing",
        {"/NEW"},
        [](const DropfixCase& c) {
          chmod(As(c).At("").c_str(), 0755);
          As(c).Write("ExitInfo.BBS", kDown);
          As(c).Write("Exit.BBS", kRecord);
          GiveToDoor(c, "ExitInfo.BBS");
          GiveToDoor(c, "Exit.BBS");
        },
        kRegenerating + "Runtime error 005 at 0004:0052.\n",
        5,
        [](const DropfixCase& c) {
          EXPECT_EQ(As(c).Read("ExitInfo.BBS"), kDown);
          EXPECT_EQ(As(c).Read("Exit.BBS"), kRecord);
        }},
       true},
  };
}

// A fixture of its own, as gtest ties one parameter type to each parameterised fixture; it derives
// from TableCase for the same casts as OddFiles.
class OtherUsers : public TableCase, public ::testing::WithParamInterface<UserCase> {};

TEST_P(OtherUsers, EndAsExpected) {
  // Has to come before setup, whose lchown calls need root.
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  const OddCase& c = GetParam().odd;
  c.setup(*this);
  RunOptions options;
  if (GetParam().as_door) {
    // setpriv changes the real and effective ids and then starts Dropfix, so only the program runs
    // as nobody; setup and check keep root's rights.
    options.prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  const RunResult result = Dropfix(c.args, options);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.exit_code, c.exit_code);
  c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Dropfix, OtherUsers, ::testing::ValuesIn(UserCases()),
                         [](const auto& param_info) { return param_info.param.odd.name; });

// A file-size limit is a disk that is full after that many bytes.
TEST_F(Faults, FullDiskWhileSavingConvertsNothing) {
  // The 700 extra bytes have to reach Exit.BBS as well: a save that copied only the record would
  // need less room and could succeed under the largest limit.
  const std::string longer = kRecord + std::string(700, 'L');
  // Every limit has to be smaller than the file, or the save would succeed. For 3062 to stop it,
  // the record must have at least 3063 - 700 = 2363 bytes, so 2362 and 2363 try the places around
  // the start of the extra bytes.
  for (const long limit : {0L, 1L, 1493L, 2362L, 2363L, 3062L}) {
    SCOPED_TRACE(limit);
    Write("ExitInfo.BBS", longer);
    Write("Exit.BBS", "old saved");
    RunOptions options;
    options.file_size_limit = limit;
    const RunResult result = Dropfix({"/Old"}, options);
    EXPECT_EQ(result.out, kSaving + kNotSaved);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(Read("ExitInfo.BBS"), longer);
    // The old Exit.BBS is gone by the time the save fails. That loses nothing, since ExitInfo.BBS
    // is untouched.
    EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"});  // no partial Exit.BBS
  }
}

TEST_F(Faults, FullDiskWhileRegeneratingKeepsBothFiles) {
  // Limits that each have to be below the size of the record: nothing written, a part, and a file
  // that lacks its end.
  for (const long limit : {0L, 1000L, 2362L}) {
    SCOPED_TRACE(limit);
    Write("ExitInfo.BBS", kDown);
    Write("Exit.BBS", kRecord);
    RunOptions options;
    options.file_size_limit = limit;
    const RunResult result = Dropfix({"/NEW"}, options);
    EXPECT_EQ(result.out, kRegenerating + "Runtime error 101 at 0004:0081.\n");
    EXPECT_EQ(result.exit_code, 101);
    EXPECT_EQ(Read("ExitInfo.BBS"), kDown);
    EXPECT_EQ(Read("Exit.BBS"), kRecord);
    // Two entries are the two drop files just compared, so no partly written temporary file is
    // left.
    EXPECT_EQ(Entries().size(), 2u);
  }
}

// A sysop's ACL and attributes on the drop file (the door's user may write
// it, the group only read it) come through a whole cycle, and the saved copy
// has them as well.
TEST_F(Faults, TheDropFileKeepsItsAclAndAttributesThroughACycle) {
  Write("ExitInfo.BBS", kRecord);
  chmod(At("ExitInfo.BBS").c_str(), 0640);
  if (!test_support::set_acl(At("ExitInfo.BBS"), "u:daemon:rw,g::r") ||
      !test_support::set_user_attribute(At("ExitInfo.BBS"), "user.node", "1")) {
    GTEST_SKIP() << "setfacl or setfattr, or ACLs on this file system, missing";
  }
  const test_support::FileLook look = test_support::look_of(At("ExitInfo.BBS"));
  ASSERT_EQ(Dropfix({"/Old"}).exit_code, 0);
  EXPECT_EQ(test_support::look_of(At("ExitInfo.BBS")), look);
  EXPECT_EQ(test_support::look_of(At("Exit.BBS")), look);
  ASSERT_EQ(Dropfix({"/NEW"}).exit_code, 0);
  EXPECT_EQ(test_support::look_of(At("ExitInfo.BBS")), look);
  EXPECT_TRUE(Read("ExitInfo.BBS") == kRecord);
}

// Runs under strace with every call of one system call failing as a file
// system without Unix permissions fails it (FAT or SMB through FUSE, say):
// the cycle goes on without the bits, owner or attributes. Where the file
// system holds them and refuses (the test's own does), the copy is not
// made and nothing is converted, as for a copy that cannot be made.
TEST_F(Faults, AFileSystemWithoutPermissionsDoesNotStopTheCycle) {
  SKIP_WITHOUT_TRACING("strace");
  const struct {
    const char* call;
    const char* error;
    bool goes_on;
  } cases[] = {
      {"fchmod", "ENOSYS", true},  {"fchmod", "EOPNOTSUPP", true},    {"fchown", "ENOSYS", true},
      {"fchown", "EPERM", true},   {"fsetxattr", "EOPNOTSUPP", true}, {"fsetxattr", "ENOSYS", true},
      {"fchmod", "EPERM", false},  {"fchmod", "EACCES", false},       {"fsetxattr", "EACCES", false},
      {"fsetxattr", "EIO", false},
  };
  for (const auto& c : cases) {
    const std::string context = std::string(c.call) + " " + c.error;
    Write("ExitInfo.BBS", kRecord);
    chmod(At("ExitInfo.BBS").c_str(), 0640);
    test_support::set_user_attribute(At("ExitInfo.BBS"), "user.node", "1");
    RunOptions options;
    options.prefix = {"strace",
                      "-f",
                      "-qq",
                      "-o",
                      "/dev/null",
                      "-e",
                      std::string("inject=") + c.call + ":error=" + c.error};
    const RunResult old = Dropfix({"/Old"}, options);
    if (!c.goes_on) {
      EXPECT_EQ(old.out, kSaving + kNotSaved) << context;
      EXPECT_EQ(old.exit_code, 1) << context;
      EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"}) << context;
      EXPECT_TRUE(Read("ExitInfo.BBS") == kRecord) << context;
      continue;
    }
    EXPECT_EQ(old.out, kSaving + kConverting + kProcessed) << context;
    const RunResult regenerated = Dropfix({"/NEW"}, options);
    EXPECT_EQ(regenerated.out, kRegenerating + kRestored) << context;
    EXPECT_TRUE(Read("ExitInfo.BBS") == kRecord) << context;
    EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"}) << context;
  }
}

// A drop file that the user may not write is never replaced, even where the
// directory would let a new file be renamed over it: an access that is
// denied at the halting step of the rewrite. (The open for the record's read
// refuses such a file first, so the kernel's answer is made to come late
// here, as it would if the file changed hands between the two.)
TEST_F(Faults, AFileTheUserMayNotWriteIsNeverReplaced) {
  SKIP_WITHOUT_TRACING("strace");
  Write("ExitInfo.BBS", kRecord);
  RunOptions options;
  options.prefix = {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=faccessat2:error=EACCES"};
  const RunResult old = Dropfix({"/Old"}, options);
  EXPECT_EQ(old.out, kSaving + kConverting + "Runtime error 005 at 0003:0080.\n");
  EXPECT_EQ(old.exit_code, 5);
  EXPECT_TRUE(Read("ExitInfo.BBS") == kRecord);
  EXPECT_TRUE(Read("Exit.BBS") == kRecord);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Exit.BBS", "ExitInfo.BBS"}));
}

// A whole cycle on FAT and on exFAT, mounted through FUSE where this machine
// lets the test do so: neither holds a mode, an owner or an attribute.
TEST_F(Faults, ACycleOnFatAndExfatThroughFuse) {
  for (const auto kind : {test_support::FuseMount::Kind::fat, test_support::FuseMount::Kind::exfat}) {
    const test_support::FuseMount mount(kind);
    if (!mount.mounted()) {
      GTEST_SKIP() << mount.why_not();
    }
    const fs::path dir = mount.path();
    test_support::put_file(dir / "ExitInfo.BBS", kRecord);
    RunOptions options;
    options.args = {"/Old"};
    const RunResult old = dropfix::test::Run(dir, options);
    EXPECT_EQ(old.out, kSaving + kConverting + kProcessed);
    EXPECT_EQ(old.exit_code, 0);
    EXPECT_TRUE(test_support::file_bytes(dir / "ExitInfo.BBS") == kDown);
    EXPECT_TRUE(test_support::file_bytes(dir / "Exit.BBS") == kRecord);
    options.args = {"/NEW"};
    const RunResult regenerated = dropfix::test::Run(dir, options);
    EXPECT_EQ(regenerated.out, kRegenerating + kRestored);
    EXPECT_EQ(regenerated.exit_code, 0);
    EXPECT_TRUE(test_support::file_bytes(dir / "ExitInfo.BBS") == kRecord);
    EXPECT_EQ(test_support::entries(dir), std::vector<std::string>{"ExitInfo.BBS"});
  }
}

// What the batch file's next /NEW finds after a run that was interrupted
// between its two writes, or halted there: ExitInfo.BBS holds the 2.0/g
// record and Exit.BBS the same bytes. It finishes the regeneration; before,
// it merged the 2.0/g record as a 1.11 one and garbled it, with exit code 0.
TEST_F(Faults, AnInterruptedRunIsFinishedByTheNextNew) {
  SKIP_WITHOUT_TRACING("strace");
  const struct {
    const char* what;
    std::vector<std::string> args;
    bool converted;
    std::string inject;  // strace's, empty for none
    std::function<void()> setup;
    std::string out;
  } cases[] = {
      {"/NEW killed between its rename and its erase",
       {"/NEW"},
       true,
       "unlink:signal=KILL:when=1",
       [] {},
       ""},
      {"/Old killed between its copy and its rewrite",
       {"/Old"},
       false,
       "rename:signal=KILL:when=2",
       [] {},
       ""},
      {"/Old halted after its copy: a drop file linked into a read-only directory",
       {"/Old"},
       false,
       "",
       [this] {
         fs::create_directory(At("bbs"));
         fs::rename(At("ExitInfo.BBS"), At("bbs/ExitInfo.BBS"));
         fs::create_symlink("bbs/ExitInfo.BBS", At("ExitInfo.BBS"));
         chmod(At("bbs").c_str(), 0555);
       },
       kSaving + kConverting + "Runtime error 005 at 0003:0080.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("ExitInfo.BBS", c.converted ? kDown : kRecord);
    if (c.converted) {
      Write("Exit.BBS", kRecord);
    }
    c.setup();
    RunOptions options;
    if (!c.inject.empty()) {
      options.prefix = {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=" + c.inject};
    }
    const RunResult interrupted = Dropfix(c.args, options);
    if (!c.out.empty()) {
      EXPECT_EQ(interrupted.out, c.out);
    }
    EXPECT_TRUE(Read("ExitInfo.BBS") == kRecord);
    EXPECT_TRUE(Read("Exit.BBS") == kRecord);
    const RunResult next = Dropfix({"/NEW"});
    EXPECT_EQ(next.out, kRegenerating + kRestored);
    EXPECT_EQ(next.exit_code, 0);
    EXPECT_TRUE(Read("ExitInfo.BBS") == kRecord);
    EXPECT_EQ(Read("Exit.BBS"), std::nullopt);
    chmod(At("bbs").c_str(), 0755);
    for (const std::string& name : Entries()) {
      fs::remove_all(At(name));
    }
  }
}

// Each rename that puts a new file in place is followed by a flush of the
// directory, so that the new name too survives a crash.
TEST_F(Faults, EveryRenameIsFollowedByAFlushOfTheDirectory) {
  SKIP_WITHOUT_TRACING("strace");
  const test_support::TempDirectory scratch("dropfix-trace");
  const std::string trace = scratch / "trace";
  // Built in steps: g++ 12 at -O3 warns of an overlap in "<" + path + ">".
  std::string directory = "<";
  directory += fs::canonical(At("")).string();
  directory += '>';
  Write("ExitInfo.BBS", kRecord);
  for (const char* word : {"/Old", "/NEW"}) {
    SCOPED_TRACE(word);
    RunOptions options;
    options.prefix = {"strace", "-f",  "-qq", "-y",
                      "-o",     trace, "-e",  "trace=rename,renameat,renameat2,fsync"};
    ASSERT_EQ(Dropfix({word}, options).exit_code, 0);
    std::ifstream in(trace);
    int renames = 0;
    int flushed = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.find("rename") != std::string::npos) {
        ++renames;
      } else if (line.find("fsync(") != std::string::npos && line.find(directory) != std::string::npos &&
                 flushed < renames) {
        ++flushed;
      }
    }
    EXPECT_GT(renames, 0);
    EXPECT_EQ(flushed, renames);
  }
}

// Injections by strace into the n-th call of one system call, for every n
// until the run no longer meets the injection.
struct Injection {
  std::string syscall;
  std::string what;  // "signal=SIGKILL", "error=ENOSPC", "signal=SIGINT"
};

const std::string kFileCalls[] = {"openat",     "read",       "write",      "fsync",     "close",
                                  "rename",     "unlink",     "unlinkat",   "fchmod",    "fchown",
                                  "newfstatat", "lstat",      "getdents64", "flock",     "faccessat2",
                                  "llistxattr", "flistxattr", "lgetxattr",  "fgetxattr", "fsetxattr"};

// A leftover of a run killed long ago, as the programs named them and, until
// they were created private, left them: readable by all.
const std::string kOldLeftover = ".ExitInfo.BBS.Left00.new";

class Injected : public DropfixCase, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { SKIP_WITHOUT_TRACING("strace"); }
  // The starting files of each half of the cycle: the drop file with the
  // sysop's bits, ACL and an attribute of its own (the saved copy alike), and
  // what a killed run left long ago.
  void Start(bool converted) {
    for (const std::string& name : Entries()) {
      fs::remove(At(name));
    }
    Write("ExitInfo.BBS", converted ? kDown : kRecord);
    if (converted) {
      Write("Exit.BBS", kRecord);
    }
    for (const char* name : {"ExitInfo.BBS", "Exit.BBS"}) {
      if (fs::exists(At(name))) {
        ::chmod(At(name).c_str(), 0640);
        test_support::set_acl(At(name), "u:daemon:rw");
        test_support::set_user_attribute(At(name), "user.node", "1");
      }
    }
    look_ = test_support::look_of(At("ExitInfo.BBS"));
    Write(kOldLeftover, kRecord);
    ::chmod(At(kOldLeftover).c_str(), 0644);
  }
  // What a killed run leaves beside the files is its own, 0600 without an
  // ACL, until it is whole: only then is it given the bits and ACL of the
  // file it was to replace.
  void ExpectLeftoversPrivate(const std::string& context) {
    for (const std::string& name : Entries()) {
      if (name.ends_with(".new") && name != kOldLeftover) {
        const test_support::FileLook look = test_support::look_of(At(name));
        const bool whole = Read(name) == kRecord || Read(name) == kDown;
        EXPECT_TRUE(whole || (look.mode == 0600u && look.attributes.count("system.posix_acl_access") == 0))
            << context << ": " << name << " " << look;
      }
    }
  }
  // The batch file goes on: the next /NEW gives the drop file back whole,
  // with its bits, ACL and attributes, and nothing left beside it. (Where
  // the failure kept /NEW from opening Exit.BBS, the 1.11 file was erased,
  // as the rules say, and the record waits in Exit.BBS.)
  void ExpectTheNextNewFinishes(const std::string& context) {
    const RunResult next = Dropfix({"/NEW"});
    EXPECT_EQ(next.exit_code, 0) << context << ": " << next.out;
    if (!Read("ExitInfo.BBS")) {
      EXPECT_TRUE(Read("Exit.BBS") == kRecord) << context;
      EXPECT_EQ(Entries(), std::vector<std::string>{"Exit.BBS"}) << context;
      return;
    }
    EXPECT_TRUE(Read("ExitInfo.BBS") == kRecord) << context;
    EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"}) << context;
    EXPECT_EQ(test_support::look_of(At("ExitInfo.BBS")), look_) << context;
  }
  test_support::FileLook look_;
  RunResult RunInjected(const std::vector<std::string>& args, const Injection& injection, int n, bool* hit) {
    RunOptions options;
    const std::string trace = scratch_ / "trace";
    options.prefix = {"strace",
                      "-f",
                      "-qq",
                      "-o",
                      trace,
                      "-e",
                      "inject=" + injection.syscall + ":" + injection.what + ":when=" + std::to_string(n)};
    const RunResult result = Dropfix(args, options);
    std::ifstream in(trace);
    const std::string log(std::istreambuf_iterator<char>(in), {});
    *hit = log.find("INJECTED") != std::string::npos || log.find("SI_KERNEL") != std::string::npos ||
           log.find("killed by SIGKILL") != std::string::npos;
    fs::remove(trace);
    return result;
  }
  // strace's log, outside the directory whose entries are checked.
  test_support::TempDirectory scratch_{"dropfix-trace"};
  // Each file whole, old or new, and the 2.0/g record in one of them.
  void ExpectRecordSafe(const std::string& context) {
    const auto info = Read("ExitInfo.BBS");
    const auto saved = Read("Exit.BBS");
    EXPECT_TRUE(info == kRecord || saved == kRecord) << context;
    EXPECT_TRUE(!info || *info == kRecord || *info == kDown) << context << ": ExitInfo.BBS not whole";
    EXPECT_TRUE(!saved || *saved == kRecord) << context << ": Exit.BBS not whole";
  }
  // Runs both halves of the cycle under every n of the injection.
  template <typename Check>
  void ForEveryCall(const Injection& injection, Check check) {
    for (const bool converted : {false, true}) {
      const std::vector<std::string> args = {converted ? "/NEW" : "/Old"};
      for (int n = 1;; ++n) {
        ASSERT_LT(n, 500) << injection.syscall;
        Start(converted);
        bool hit = false;
        const RunResult result = RunInjected(args, injection, n, &hit);
        const std::string context =
            args[0] + " " + injection.syscall + " " + injection.what + " #" + std::to_string(n);
        if (!hit) {
          EXPECT_EQ(result.exit_code, 0) << context;
          EXPECT_FALSE(fs::exists(At(kOldLeftover))) << context << ": a run that held the lock leaves it";
          break;
        }
        ExpectRecordSafe(context);
        check(result, context);
        ExpectLeftoversPrivate(context);
        ExpectTheNextNewFinishes(context);
      }
    }
  }
};

// SIGKILL leaves the program no chance to clean up, so a leftover temporary file is no failure
// here, unlike in the two tests below. Only the state of the two drop files counts.
TEST_P(Injected, KillAtEachFileStepLeavesTheRecordWhole) {
  ForEveryCall({GetParam(), "signal=SIGKILL"}, [](const RunResult& result, const std::string& context) {
    EXPECT_EQ(result.signal, SIGKILL) << context;  // strace dies the tracee's death
  });
}

TEST_P(Injected, FailureAtEachFileStepLeavesTheRecordWhole) {
  for (const char* error : {"error=ENOSPC", "error=EIO"}) {
    ForEveryCall({GetParam(), error}, [this](const RunResult& result, const std::string& context) {
      EXPECT_EQ(result.signal, 0) << context;
      for (const std::string& name : Entries()) {
        EXPECT_TRUE(name.find(".new") == std::string::npos || name == kOldLeftover)
            << context << " left " << name;
      }
    });
  }
}

TEST_P(Injected, CtrlCAtEachStepEndsWithCaretAfterAWholeLine) {
  const std::set<std::string> lines = {kSaving, kConverting, kProcessed, kRegenerating, kRestored};
  {
    ForEveryCall({GetParam(), "signal=SIGINT"}, [&](const RunResult& result, const std::string& context) {
      if (result.signal == SIGINT) {
        return;  // before the program took the key over: nothing done yet
      }
      EXPECT_EQ(result.exit_code, 255) << context;
      ASSERT_GE(result.out.size(), 3u) << context;
      EXPECT_EQ(result.out.substr(result.out.size() - 3), "^C\n") << context;
      std::size_t begin = 0;
      for (std::size_t end; (end = result.out.find('\n', begin)) < result.out.size() - 3; begin = end + 1) {
        EXPECT_EQ(lines.count(result.out.substr(begin, end + 1 - begin)), 1u) << context;
      }
      for (const std::string& name : Entries()) {
        EXPECT_TRUE(name.find(".new") == std::string::npos || name == kOldLeftover)
            << context << " left " << name;
      }
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Dropfix, Injected, ::testing::ValuesIn(kFileCalls),
                         [](const auto& param_info) { return param_info.param; });

// gtest finds these by argument-dependent lookup, so they have to be in the namespace of the
// types. Without them it would print a failing parameter as a dump of its bytes.
void PrintTo(const OddCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const UserCase& c, std::ostream* os) { *os << c.odd.name; }

}  // namespace
}  // namespace dropfix::test
