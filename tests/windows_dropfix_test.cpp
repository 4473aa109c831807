// Dropfix.exe under Wine where Windows differs from Linux and where it must
// not: a read-only drop file ends as the Linux program's run ends, byte for
// byte and code for code; a file that another Windows program holds open is
// an access denied, nothing changed; two runs at once take turns.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>

#include "dropfix_fixture.h"

namespace dropfix::test {
namespace {

using File = std::optional<std::string>;

// What a run left: its output, its code and both drop files.
struct Outcome {
  std::string out;
  int exit_code = -1;
  File info;
  File saved;
  std::vector<std::string> names;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  os << "exit " << o.exit_code << ", output:\n" << o.out << "files:";
  for (const std::string& name : o.names) {
    os << ' ' << name;
  }
  return os;
}

class WindowsDropfix : public DropfixCase {
 protected:
  Outcome Left(const RunResult& run) const {
    return {run.out, run.exit_code, Read("ExitInfo.BBS"), Read("Exit.BBS"), Entries()};
  }
  void Prepare(const File& info, const File& saved) const {
    for (const std::string& name : Entries()) {
      std::filesystem::permissions(At(name), std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add);
      std::filesystem::remove(At(name));
    }
    if (info) {
      Write("ExitInfo.BBS", *info);
    }
    if (saved) {
      Write("Exit.BBS", *saved);
    }
  }
};

// A file without write bits is read-only to Windows programs under Wine,
// as the DOS attribute is to Windows' own.
TEST_F(WindowsDropfix, ReadOnlyFilesEndAsOnLinux) {
  const std::string r = Record20g();
  const std::string d = Down(r);
  const struct {
    const char* what;
    std::vector<std::string> args;
    File info, saved;
    const char* read_only;
  } cases[] = {
      {"/Old, ExitInfo.BBS read-only", {"/Old"}, r, std::nullopt, "ExitInfo.BBS"},
      {"/Old, Exit.BBS read-only", {"/Old"}, r, "stale", "Exit.BBS"},
      {"/NEW, ExitInfo.BBS read-only", {"/NEW"}, d, r, "ExitInfo.BBS"},
      {"/NEW, Exit.BBS read-only", {"/NEW"}, d, r, "Exit.BBS"},
  };
  for (const auto& c : cases) {
    RunOptions linux_run;
    linux_run.program = LINUX_DROPFIX;
    Prepare(c.info, c.saved);
    ::chmod(At(c.read_only).c_str(), 0444);
    const Outcome on_linux = Left(Dropfix(c.args, linux_run));
    Prepare(c.info, c.saved);
    ::chmod(At(c.read_only).c_str(), 0444);
    const Outcome on_windows = Left(Dropfix(c.args));
    EXPECT_EQ(on_windows, on_linux) << c.what;
  }
}

// hold_open.exe holding a file open under Wine until its input ends.
class HeldOpen {
 public:
  HeldOpen(const std::filesystem::path& dir, const std::string& name) {
    int to_child[2];
    int from_child[2];
    if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) {
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(to_child[0], STDIN_FILENO);
      ::dup2(from_child[1], STDOUT_FILENO);
      ::close(to_child[1]);
      ::close(from_child[0]);
      if (::chdir(dir.c_str()) == 0) {
        ::execl(DROPFIX_LAUNCHER, DROPFIX_LAUNCHER, HOLD_OPEN, name.c_str(), nullptr);
      }
      ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    input_ = to_child[1];
    char said[5] = {};
    held_ = ::read(from_child[0], said, 4) == 4 && std::string(said) == "held";
    ::close(from_child[0]);
  }
  ~HeldOpen() {
    ::close(input_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool held() const { return held_; }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  bool held_ = false;
};

// As a file that cannot be opened: a halt with 5 where the step is a
// halting one, the not-found line where the procedure tests the open (and,
// for a saved copy that cannot be opened, the 1.11 file erased as the rules
// say); the 2.0/g record is never lost.
TEST_F(WindowsDropfix, AFileHeldOpenIsAnAccessDenied) {
  const std::string r = Record20g();
  const std::string d = Down(r);
  const File none = std::nullopt;
  const struct {
    const char* what;
    std::vector<std::string> args;
    File info, saved;
    const char* held;
    std::string out;
    int exit_code;
    File info_after, saved_after;
  } cases[] = {
      {"/Old, ExitInfo.BBS held",
       {"/Old"},
       r,
       none,
       "ExitInfo.BBS",
       kSaving + kConverting + "Runtime error 005 at 0003:0060.\n",
       5,
       r,
       none},
      {"/Old, Exit.BBS held",
       {"/Old"},
       r,
       "stale",
       "Exit.BBS",
       kSaving + "Runtime error 005 at 0003:0030.\n",
       5,
       r,
       "stale"},
      {"/NEW, ExitInfo.BBS held", {"/NEW"}, d, r, "ExitInfo.BBS", kRegenerating + kInfoNotFound, 0, d, r},
      {"/NEW, Exit.BBS held", {"/NEW"}, d, r, "Exit.BBS", kRegenerating + kSavedNotFound, 0, none, r},
  };
  for (const auto& c : cases) {
    Prepare(c.info, c.saved);
    const HeldOpen held(dir_.path(), c.held);
    ASSERT_TRUE(held.held()) << c.what;
    const RunResult run = Dropfix(c.args);
    EXPECT_EQ(run.out, c.out) << c.what;
    EXPECT_EQ(run.exit_code, c.exit_code) << c.what;
    EXPECT_EQ(Read("ExitInfo.BBS"), c.info_after) << c.what;
    EXPECT_EQ(Read("Exit.BBS"), c.saved_after) << c.what;
  }
}

// Two batch files of one node started at once: one run converts, the other
// waits for it and then finds the 1.11 file, which it cannot convert again;
// the saved 2.0/g record is kept. The same with either program.
TEST_F(WindowsDropfix, TwoRunsAtOnceTakeTurns) {
  const std::string r = Record20g();
  for (const bool windows : {false, true}) {
    Prepare(r, std::nullopt);
    RunOptions options;
    if (!windows) {
      options.program = LINUX_DROPFIX;
    }
    auto first = std::async(std::launch::async, [&] { return Dropfix({"/Old"}, options); });
    auto second = std::async(std::launch::async, [&] { return Dropfix({"/Old"}, options); });
    std::vector<int> codes = {first.get().exit_code, second.get().exit_code};
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{0, 100})) << (windows ? "Windows" : "Linux");
    EXPECT_EQ(Read("ExitInfo.BBS"), Down(r));
    EXPECT_EQ(Read("Exit.BBS"), r);
  }
}

}  // namespace
}  // namespace dropfix::test
