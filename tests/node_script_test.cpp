// examples/node.sh, the node's script around a 1.11 door, as a BBS runs it:
// a drop file in the node's directory, the real Dropfix, and a stand-in
// door that notes the sizes it found and then does what the case says
// (changes the 1.11 record, fails, writes the next caller's 2.0/g file,
// erases Exit.BBS). After each run: the script's status, its line on
// standard error, whether the door ran, and the node's files.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dropfix_fixture.h"

extern char** environ;

namespace dropfix::test {
namespace {

const std::string kRecord = Record20g();
const std::string kDown = Down(kRecord);
const std::string kNextCaller = Record20g("NODE1-NEXT");

// The door's one change: a byte that 1.11 and 2.0/g keep at the same place.
constexpr std::size_t kChangedAt = 100;
std::string changed(std::string record) {
  record[kChangedAt] = 'D';
  return record;
}

// What the stand-in door does after noting the sizes of ExitInfo.BBS and
// Exit.BBS in "seen" in the test's scratch directory, which also holds the
// files it may copy in.
constexpr const char* kDoor = R"(files="$1"; what="$2"
{ wc -c < ExitInfo.BBS; cat [Ee][Xx][Ii][Tt].[Bb][Bb][Ss] | wc -c; } > "$files/seen" 2>/dev/null
case $what in
  change) printf D | dd of=ExitInfo.BBS bs=1 seek=100 conv=notrunc 2>/dev/null ;;
  fail) exit 3 ;;
  next-caller) cp "$files/next" ExitInfo.BBS ;;
  other-1.11) cp "$files/other" ExitInfo.BBS ;;
  erase-saved) rm Exit.BBS ;;
esac
)";

struct NodeRun {
  int status = -1;
  std::string err;
  std::optional<std::string> door_saw;  // none when the door never ran
};

class NodeScript : public DropfixCase {
 protected:
  NodeScript() {
    test_support::put_file(scratch_ / "door.sh", kDoor);
    test_support::put_file(scratch_ / "next", kNextCaller);
    test_support::put_file(scratch_ / "other", Down(Record20g("NODE2-SYSOP")));
  }

  NodeRun RunNode(const std::string& what) const {
    const std::string door =
        "sh " + (scratch_ / "door.sh").string() + " " + scratch_.path().string() + " " + what;
    std::vector<std::string> settings = {"NODE_DIR=" + dir_.path().string(), "DOOR=" + door,
                                         "DROPFIX=" + DropfixBinary()};
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string_view entry(*e);
      if (!entry.starts_with("NODE_DIR=") && !entry.starts_with("DOOR=") && !entry.starts_with("DROPFIX=")) {
        env.push_back(*e);
      }
    }
    for (std::string& setting : settings) {
      env.push_back(setting.data());
    }
    env.push_back(nullptr);
    std::filesystem::remove(scratch_ / "seen");
    const std::string err_path = (scratch_ / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string sh = "sh", script = NODE_SCRIPT;
    char* argv[] = {sh.data(), script.data(), nullptr};
    pid_t pid = -1;
    NodeRun run;
    if (posix_spawnp(&pid, "sh", &actions, nullptr, argv, env.data()) == 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.err = test_support::file_bytes(err_path).value_or("");
    run.door_saw = test_support::file_bytes(scratch_ / "seen");
    return run;
  }

  test_support::TempDirectory scratch_{"node-script"};
};

std::string sizes(std::size_t exit_info, std::size_t exit_saved) {
  return std::to_string(exit_info) + "\n" + std::to_string(exit_saved) + "\n";
}

TEST_F(NodeScript, TheDoorSeesTheOldLayoutAndItsChangeComesBack) {
  Write("ExitInfo.BBS", kRecord);
  const NodeRun run = RunNode("change");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.door_saw, sizes(1493, 2363));
  EXPECT_EQ(Read("ExitInfo.BBS"), changed(kRecord));
  EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"});
}

TEST_F(NodeScript, AFailedDoorStillGetsTheDropFileBack) {
  Write("ExitInfo.BBS", kRecord);
  const NodeRun run = RunNode("fail");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "node.sh: the door ended with code 3\n");
  EXPECT_EQ(Read("ExitInfo.BBS"), kRecord);
  EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"});
}

// Run again after a crash between its /Old and its /NEW: /Old finds the
// 1.11 file (code 100) beside the saved record, and the script goes on.
TEST_F(NodeScript, RunAgainAfterACrashItGoesOnFromTheConvertedFile) {
  Write("ExitInfo.BBS", kDown);
  Write("EXIT.BBS", kRecord);
  const NodeRun run = RunNode("change");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.door_saw, sizes(1493, 2363));
  EXPECT_EQ(Read("ExitInfo.BBS"), changed(kRecord));
  EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"});
}

// Where the door cannot be given a 1.11 file, it is not run, and the
// status says why: the code of the Dropfix run, or 2 for no file at all.
TEST_F(NodeScript, TheDoorIsNotRunWithoutAConvertedFile) {
  {
    const NodeRun run = RunNode("change");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no ExitInfo.BBS in "), std::string::npos) << run.err;
    EXPECT_FALSE(run.door_saw);
    EXPECT_EQ(Entries(), std::vector<std::string>{});
  }
  {
    Write("ExitInfo.BBS", kDown);
    const NodeRun run = RunNode("change");
    EXPECT_EQ(run.status, 100);
    EXPECT_NE(run.err.find("too short for a 2.0/g record and there is no Exit.BBS"), std::string::npos)
        << run.err;
    EXPECT_FALSE(run.door_saw);
    EXPECT_EQ(Read("ExitInfo.BBS"), kDown);
  }
  dir_.clear();
  {
    Write("ExitInfo.BBS", kRecord);
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0555), 0);  // read-only, also for root
    const NodeRun run = RunNode("change");
    ::chmod(dir_.path().c_str(), 0700);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Exit.BBS could not be saved"), std::string::npos) << run.err;
    EXPECT_FALSE(run.door_saw);
    EXPECT_EQ(Read("ExitInfo.BBS"), kRecord);
    EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"});
  }
}

// What went wrong while the door ran is left for the sysop as it is.
TEST_F(NodeScript, WhatTheDoorLeftWrongIsLeftAsItIs) {
  {
    Write("ExitInfo.BBS", kRecord);
    const NodeRun run = RunNode("next-caller");
    EXPECT_EQ(run.status, 80);
    EXPECT_NE(run.err.find("keep the one you want and erase the other"), std::string::npos) << run.err;
    EXPECT_EQ(Read("ExitInfo.BBS"), kNextCaller);
    EXPECT_EQ(Read("Exit.BBS"), kRecord);
  }
  dir_.clear();
  {
    // Another caller's 1.11 file: Dropfix erases both and ends with 0.
    Write("ExitInfo.BBS", kRecord);
    const NodeRun run = RunNode("other-1.11");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Dropfix erased both"), std::string::npos) << run.err;
    EXPECT_EQ(Entries(), std::vector<std::string>{});
  }
  dir_.clear();
  {
    // /NEW without Exit.BBS would erase the 1.11 file: it is not run.
    Write("ExitInfo.BBS", kRecord);
    const NodeRun run = RunNode("erase-saved");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Exit.BBS is gone"), std::string::npos) << run.err;
    EXPECT_EQ(Read("ExitInfo.BBS"), kDown);
    EXPECT_EQ(Entries(), std::vector<std::string>{"ExitInfo.BBS"});
  }
}

}  // namespace
}  // namespace dropfix::test
