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

namespace skimcfg::test {
namespace {

// A hand-written file whose values are short: saving it changes its bytes.
const std::string kOld = cfg_line("BBSDir", "C:\\OLD") + cfg_line("MaximumDoorTime", "5");

struct Fault {
  const char* syscalls;       // as strace names them
  const char* fault;          // an errno name, or what strace injects ("signal=KILL")
  int when;                   // the how-manieth call fails
  const char* expected_line;  // empty: the save still succeeds
};

class SaveFaults : public InTempDirectory {
 protected:
  // Runs the probe under strace with the fault (an error, or "signal=KILL");
  // returns its exit status, -1 when a signal ended it, and leaves its
  // standard error in err_.
  int run_probe(const Fault& f) {
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + STRACE_PROGRAM +
                                " -f -qq -o /dev/null -e trace=" + f.syscalls + " -e inject=" + f.syscalls +
                                ":" + inject(f.fault) + ":when=" + std::to_string(f.when) + " " +
                                PROBE_PROGRAM + " 2>" + err_.string();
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
