// A save of SKIM.CFG in which one system call fails (strace injects the
// error): at whatever step it fails, the old file is there byte for byte,
// the new one is gone and the failure is reported on one line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/skimcfg_test_directory.h"
#include "tests/support/file_attributes.h"
#include "tests/support/machine_can.h"

namespace skimcfg::test {
namespace {

// A hand-written file whose values are short: saving it changes its bytes.
const std::string kOld = cfg_line("BBSDir", "C:\\OLD") + cfg_line("MaximumDoorTime", "5");

struct Fault {
  const char* syscalls;       // as strace names them
  const char* fault;          // an errno name, or what strace injects ("signal=KILL")
  int when;                   // the how-manieth call fails; 0 for every one
  const char* expected_line;  // empty: the save still succeeds
};

class SaveFaults : public InTempDirectory {
 protected:
  void SetUp() override { SKIP_WITHOUT_TRACING(STRACE_PROGRAM); }
  // Runs the probe under strace with the fault (an error, or "signal=KILL");
  // returns its exit status, -1 when a signal ended it, and leaves its
  // standard error in err_.
  int run_probe(const Fault& f) {
    const std::string command =
        std::string("ASAN_OPTIONS=detect_leaks=0 ") + STRACE_PROGRAM +
        " -f -qq -o /dev/null -e trace=" + f.syscalls + " -e inject=" + f.syscalls + ":" + inject(f.fault) +
        (f.when > 0 ? ":when=" + std::to_string(f.when) : "") + " " + PROBE_PROGRAM + " 2>" + err_.string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) < 128 ? WEXITSTATUS(status) : -1;
  }

  static std::string inject(const std::string& what) {
    return what.find('=') == std::string::npos ? "error=" + what : what;
  }

  std::string probe_stderr() {
    auto text = file_bytes(err_.string()).value_or("");
    std::filesystem::remove(err_);
    return text;
  }

 private:
  // Beside the test's directory, so that the file is not among its entries.
  test_support::TempDirectory scratch_{"skimcfg-fault"};
  std::filesystem::path err_ = scratch_ / "stderr";
};

const Fault kFaults[] = {
    {"fchmod", "EPERM", 1,
     "SKIMCFG: SKIM.CFG not saved: cannot give the new file the old one's permissions: Operation not "
     "permitted\n"},
    {"write", "ENOSPC", 1,
     "SKIMCFG: SKIM.CFG not saved: cannot write the new file: No space left on device\n"},
    {"fsync", "EIO", 1,
     "SKIMCFG: SKIM.CFG not saved: cannot flush the new file to disk: Input/output error\n"},
    {"rename,renameat,renameat2", "EXDEV", 1,
     "SKIMCFG: SKIM.CFG not saved: cannot put the new file in its place: Invalid cross-device link\n"},
};

// A file system without Unix permissions (FAT or SMB through FUSE) fails
// these calls so: the save goes on without the mode, owner or attribute.
// Where the file system holds them and refuses, the save fails, the old
// file whole.
TEST_F(SaveFaults, AFileSystemWithoutPermissionsStillSaves) {
  const Fault faults[] = {
      {"fchmod", "ENOSYS", 0, ""},
      {"fchmod", "EOPNOTSUPP", 0, ""},
      {"fchown", "ENOSYS", 0, ""},
      {"fchown", "EPERM", 0, ""},
      {"fsetxattr", "EOPNOTSUPP", 0, ""},
      {"fsetxattr", "EACCES", 0,
       "SKIMCFG: SKIM.CFG not saved: cannot give the new file the old one's permissions: Permission "
       "denied\n"},
      {"fsetxattr", "EIO", 0,
       "SKIMCFG: SKIM.CFG not saved: cannot give the new file the old one's permissions: Input/output "
       "error\n"},
  };
  for (const Fault& f : faults) {
    const std::string context = std::string(f.syscalls) + " " + f.fault;
    put_file("SKIM.CFG", kOld);
    ::chmod("SKIM.CFG", 0640);
    test_support::set_user_attribute("SKIM.CFG", "user.node", "1");
    const bool saves = std::string(f.expected_line).empty();
    EXPECT_EQ(run_probe(f), saves ? 0 : 1) << context;
    EXPECT_EQ(probe_stderr(), f.expected_line) << context;
    EXPECT_EQ(file_bytes("SKIM.CFG") == kOld, !saves) << context;
    EXPECT_EQ(entries(), std::vector<std::string>{"SKIM.CFG"}) << context;
  }
}

// A kill at any system call of a save, including the lock's and the removal
// of what an earlier kill left: the file is old or new, whole, and the next
// save leaves nothing beside it.
TEST_F(SaveFaults, AKillAtAnyCallLeavesTheFileWhole) {
  const std::string saved = [] {
    put_file("SKIM.CFG", kOld);
    read_config();
    return config_text();
  }();
  for (const char* call :
       {"openat", "flock", "getdents64", "unlinkat", "newfstatat", "lstat", "faccessat2", "llistxattr",
        "lgetxattr", "write", "fchown", "fsetxattr", "fchmod", "fsync", "close", "rename"}) {
    for (int n = 1;; ++n) {
      const std::string context = std::string(call) + " #" + std::to_string(n);
      ASSERT_LT(n, 100) << context;
      put_file("SKIM.CFG", kOld);
      test_support::set_user_attribute("SKIM.CFG", "user.node", "1");
      put_file(".SKIM.CFG.Left00.new", "left by an earlier kill");
      const int status = run_probe({call, "signal=KILL", n, ""});
      probe_stderr();
      EXPECT_TRUE(file_bytes("SKIM.CFG") == kOld || file_bytes("SKIM.CFG") == saved) << context;
      if (status == 0) {
        EXPECT_EQ(entries(), std::vector<std::string>{"SKIM.CFG"}) << context;
        break;
      }
      EXPECT_EQ(run_probe({call, "signal=KILL", 1000, ""}), 0) << context;
      EXPECT_TRUE(file_bytes("SKIM.CFG") == saved) << context;
      EXPECT_EQ(entries(), std::vector<std::string>{"SKIM.CFG"}) << context;
    }
  }
}

TEST_F(SaveFaults, AFailingStepLeavesTheOldFileAndSaysSo) {
  for (const Fault& f : kFaults) {
    put_file("SKIM.CFG", kOld);
    EXPECT_EQ(run_probe(f), 1) << f.syscalls;
    EXPECT_EQ(probe_stderr(), f.expected_line) << f.syscalls;
    EXPECT_EQ(file_bytes("SKIM.CFG"), kOld) << f.syscalls;
    EXPECT_EQ(entries(), std::vector<std::string>{"SKIM.CFG"}) << f.syscalls;
  }
}

// Once the new file is in place the save has happened; flushing the
// directory afterwards is a courtesy whose failure changes nothing.
TEST_F(SaveFaults, ADirectoryThatCannotBeFlushedStillSaves) {
  put_file("SKIM.CFG", kOld);
  EXPECT_EQ(run_probe({"fsync", "EIO", 2, ""}), 0);
  EXPECT_EQ(probe_stderr(), "");
  EXPECT_NE(file_bytes("SKIM.CFG"), kOld);
  EXPECT_EQ(entries(), std::vector<std::string>{"SKIM.CFG"});
}

// Killed with the new file written but not yet in place: the old file is
// whole; only the unfinished new file is left beside it.
TEST_F(SaveFaults, AKillHalfwayLeavesTheOldFile) {
  put_file("SKIM.CFG", kOld);
  EXPECT_EQ(run_probe({"fsync", "signal=KILL", 1, ""}), -1);
  EXPECT_EQ(file_bytes("SKIM.CFG"), kOld);
  const auto names = entries();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(names[0].starts_with(".SKIM.CFG.") && names[0].ends_with(".new")) << names[0];
  EXPECT_EQ(names[1], "SKIM.CFG");
  probe_stderr();
}

}  // namespace
}  // namespace skimcfg::test
