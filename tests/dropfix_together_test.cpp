// Dropfix runs at the same moment in one directory (a batch file that
// starts it twice, two nodes sharing a directory): they take turns under
// the directory's lock, a second run waits for the first for a bounded
// time, and a file system without such locks does not stop a run. Pairs of
// /Old, /NEW and /Old + /NEW are started at one instant, hundreds of times,
// and after each pair the 2.0/g record is still whole where it must be.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

#include "dropfix/run_lock.h"
#include "dropfix_fixture.h"
#include "tests/support/machine_can.h"
#include "tests/support/short_lock_wait.h"

namespace dropfix::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kRecord = Record20g();
const std::string kDown = Down(kRecord);

// The directory's lock held by the test, as another run would hold it.
class HeldLock {
 public:
  explicit HeldLock(const fs::path& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  ~HeldLock() { release(); }
  void release() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    fd_ = -1;
  }

 private:
  int fd_;
};

using Lock = DropfixCase;

TEST_F(Lock, ASecondRunWaitsForTheFirstAndThenRuns) {
  Write("ExitInfo.BBS", kRecord);
  HeldLock other(dir_.path());
  std::thread finish([&] {
    std::this_thread::sleep_for(300ms);
    other.release();
  });
  const Clock::time_point began = Clock::now();
  const RunResult result = Dropfix({"/Old"});
  const Clock::duration waited = Clock::now() - began;
  finish.join();
  EXPECT_EQ(result.out, kSaving + kConverting + kProcessed);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_GE(waited, 300ms);
  EXPECT_EQ(Read("ExitInfo.BBS"), kDown);
}

// A run that holds the lock far longer than any run takes is stuck; the
// second gives up with a report of its own and touches nothing. The wait
// is shortened for the test (tests/support/short_lock_wait.h).
TEST_F(Lock, ARunThatCannotGetTheLockHaltsWith5AndChangesNothing) {
  Write("ExitInfo.BBS", kDown);
  Write("Exit.BBS", kRecord);
  HeldLock stuck(dir_.path());
  RunOptions options;
  options.env = {test_support::short_lock_wait_setting()};
  const Clock::time_point began = Clock::now();
  const RunResult result = Dropfix({"/NEW"}, options);
  const Clock::duration waited = Clock::now() - began;
  EXPECT_EQ(result.out, "Runtime error 005 at 0005:0010.\n");
  EXPECT_EQ(result.exit_code, 5);
  EXPECT_GE(waited, test_support::kShortLockWait);
  EXPECT_LT(waited, kLockWait);
  EXPECT_EQ(Read("ExitInfo.BBS"), kDown);
  EXPECT_EQ(Read("Exit.BBS"), kRecord);
  EXPECT_EQ(Entries().size(), 2u);
}

// The help screen touches no file and takes no lock.
TEST_F(Lock, TheHelpScreenDoesNotWait) {
  HeldLock other(dir_.path());
  const RunResult result = Dropfix({"/?"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_NE(result.out.find("Dropfix /Old"), std::string::npos);
}

// A file system that refuses the lock (strace makes flock fail as NFS, SMB
// or FUSE mounts may): the run goes on without one.
TEST_F(Lock, WithoutLocksOnTheFileSystemTheRunGoesOn) {
  SKIP_WITHOUT_TRACING("strace");
  for (const char* error : {"ENOLCK", "EOPNOTSUPP", "EBADF", "EINVAL"}) {
    SCOPED_TRACE(error);
    Write("ExitInfo.BBS", kRecord);
    RunOptions options;
    options.prefix = {
        "strace", "-f", "-qq", "-o", "/dev/null", "-e", std::string("inject=flock:error=") + error};
    const RunResult result = Dropfix({"/Old"}, options);
    EXPECT_EQ(result.out, kSaving + kConverting + kProcessed);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(Read("ExitInfo.BBS"), kDown);
    EXPECT_EQ(Read("Exit.BBS"), kRecord);
    fs::remove(At("Exit.BBS"));
  }
}

// --- Pairs started at one instant

struct Pair {
  const char* name;
  std::vector<std::string> first, second;
  bool converted;  // the files start converted (ExitInfo.BBS 1.11, Exit.BBS 2.0/g)
  // What the directory may hold afterwards, either order of the two runs.
  std::set<std::pair<std::optional<std::string>, std::optional<std::string>>> ends;
  std::set<std::pair<int, int>> exit_codes;  // the two runs', in any order
};

const Pair kPairs[] = {
    // The second /Old finds the 1.11 file and the only 2.0/g copy, and
    // keeps that copy: a short ExitInfo.BBS (100).
    {"OldAndOld", {"/Old"}, {"/Old"}, false, {{kDown, kRecord}}, {{0, 100}}},
    // The second /NEW finds the regenerated file and no Exit.BBS, and keeps it.
    {"NewAndNew", {"/NEW"}, {"/NEW"}, true, {{kRecord, std::nullopt}}, {{0, 0}}},
    {"OldAndNew", {"/Old"}, {"/NEW"}, false, {{kRecord, std::nullopt}, {kDown, kRecord}}, {{0, 0}}},
};

// The directories of one batch of pairs, each pair in a directory of its own.
constexpr int kDirectories = 16;
constexpr int kBatches = 20;  // 320 pairs, over a hundred of each kind

// One directory's runs, one after another, started `lag` after the gate
// opens.
struct Batch {
  fs::path dir;
  std::vector<std::vector<std::string>> runs;
  std::chrono::microseconds lag{0};
};

// One run in the current directory: its exit code.
int RunOne(const std::string& binary, const std::vector<std::string>& args) {
  std::vector<std::string> words = {binary};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every batch is held at one pipe until all of them have been started, and
// then let go at once; each one's last exit code, in order.
std::vector<int> RunAtOnce(const std::vector<Batch>& batches) {
  int gate[2];
  EXPECT_EQ(::pipe(gate), 0);
  const std::string binary = DropfixBinary();
  std::vector<pid_t> children;
  for (const Batch& batch : batches) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(gate[1]);
      const int null = ::open("/dev/null", O_WRONLY);
      char go = 0;
      if (null < 0 || ::dup2(null, STDOUT_FILENO) < 0 || ::chdir(batch.dir.c_str()) != 0 ||
          ::read(gate[0], &go, 1) < 0) {
        ::_exit(127);
      }
      std::this_thread::sleep_for(batch.lag);
      int code = 0;
      for (const std::vector<std::string>& args : batch.runs) {
        code = RunOne(binary, args);
      }
      ::_exit(code < 0 ? 255 : code);
    }
    children.push_back(pid);
  }
  ::close(gate[0]);
  ::close(gate[1]);  // the end of file lets every run go
  std::vector<int> codes;
  for (const pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  return codes;
}

using TwoRunsAtOnce = DropfixCase;

TEST_F(TwoRunsAtOnce, TheRecordIsAlwaysWholeWhereItMustBe) {
  std::vector<fs::path> dirs;
  for (int i = 0; i < kDirectories; ++i) {
    dirs.push_back(At("pair" + std::to_string(i)));
    fs::create_directory(dirs.back());
  }
  for (int batch = 0; batch < kBatches; ++batch) {
    std::vector<Batch> runs;
    std::vector<const Pair*> pairs;
    for (int i = 0; i < kDirectories; ++i) {
      const Pair& pair = kPairs[static_cast<std::size_t>(batch + i) % std::size(kPairs)];
      pairs.push_back(&pair);
      const fs::path& dir = dirs[static_cast<std::size_t>(i)];
      for (const auto& entry : fs::directory_iterator(dir)) {
        fs::remove(entry.path());
      }
      test_support::put_file(dir / "ExitInfo.BBS", pair.converted ? kDown : kRecord);
      if (pair.converted) {
        test_support::put_file(dir / "Exit.BBS", kRecord);
      }
      runs.push_back({dir, {pair.first}});
      runs.push_back({dir, {pair.second}});
    }
    const std::vector<int> codes = RunAtOnce(runs);
    for (int i = 0; i < kDirectories; ++i) {
      const Pair& pair = *pairs[static_cast<std::size_t>(i)];
      const fs::path& dir = dirs[static_cast<std::size_t>(i)];
      SCOPED_TRACE(std::string(pair.name) + " in batch " + std::to_string(batch));
      const auto end = std::make_pair(test_support::file_bytes(dir / "ExitInfo.BBS"),
                                      test_support::file_bytes(dir / "Exit.BBS"));
      EXPECT_EQ(pair.ends.count(end), 1u) << "ExitInfo.BBS " << (end.first ? end.first->size() : 0)
                                          << " bytes, Exit.BBS " << (end.second ? end.second->size() : 0);
      const int a = codes[static_cast<std::size_t>(2 * i)];
      const int b = codes[static_cast<std::size_t>(2 * i + 1)];
      EXPECT_TRUE(pair.exit_codes.count({a, b}) == 1 || pair.exit_codes.count({b, a}) == 1) << a << " " << b;
      EXPECT_EQ(test_support::entries(dir).size(), (end.first ? 1u : 0u) + (end.second ? 1u : 0u));
    }
    if (HasFailure()) {
      break;
    }
  }
}

// Two nodes' directories whose ExitInfo.BBS link to one file, each node's
// batch file running /Old and then /NEW at the same moment: the runs take
// turns on the shared file's directory, so that one node's /Old never
// converts what the other's /NEW has just put back, and at the end the
// shared file holds the record again. (The second node's /Old finds the file
// converted already and halts with 100; its /NEW then finds a 2.0/g file and
// halts at its short saved copy, changing nothing.) Without the lock of the
// shared directory, one node's /Old copied the 1.11 file while the other's
// /NEW put the 2.0/g record back, then converted that: the record was gone.
TEST_F(TwoRunsAtOnce, TwoNodesLinkedToOneDropFileLoseNoRecord) {
  const std::vector<fs::path> nodes = {At("node1"), At("node2")};
  fs::create_directory(At("shared"));
  for (const fs::path& node : nodes) {
    fs::create_directory(node);
    fs::create_symlink("../shared/ExitInfo.BBS", node / "ExitInfo.BBS");
  }
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    test_support::put_file(At("shared/ExitInfo.BBS"), kRecord);
    for (const fs::path& node : nodes) {
      fs::remove(node / "Exit.BBS");
    }
    // From side by side to one node a run behind the other.
    const std::chrono::microseconds lag(round % 10 * 400);
    RunAtOnce({{nodes[0], {{"/Old"}, {"/NEW"}}}, {nodes[1], {{"/Old"}, {"/NEW"}}, lag}});
    EXPECT_TRUE(Read("shared/ExitInfo.BBS") == kRecord)
        << "shared file of " << Read("shared/ExitInfo.BBS").value_or("").size() << " bytes";
    EXPECT_EQ(Entries("shared"), std::vector<std::string>{"ExitInfo.BBS"});
  }
}

}  // namespace
}  // namespace dropfix::test
