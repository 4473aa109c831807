// What counts as a new file that a replacement left unfinished: exactly the
// naming that replacements use, beside one of the names worked on, and only
// a regular file; everything else in the directory stays.
#include "dosfiles/unfinished_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/in_temp_directory.h"

namespace dosfiles {
namespace {

namespace fs = std::filesystem;
using test_support::entries;
using test_support::file_bytes;
using test_support::put_file;
using Names = std::vector<std::string>;

TEST(UnfinishedFiles, TheNamingIsExactlyThatOfAReplacement) {
  const struct {
    const char* entry;
    bool unfinished;
  } cases[] = {
      {".ExitInfo.BBS.a1B2c3.new", true},
      {".EXITINFO.BBS.zzzzzz.new", true},
      {".exitinfo.bbs.000000.new", true},
      {"ExitInfo.BBS.a1B2c3.new", false},
      {".ExitInfo.BBS.a1B2c.new", false},
      {".ExitInfo.BBS.a1B2c3d.new", false},
      {".ExitInfo.BBS.a1-2c3.new", false},
      {".ExitInfo.BBS.a1B2c3.tmp", false},
      {".ExitInfo.BBS.a1B2c3.new~", false},
      {".ExitInfo.BBSXa1B2c3.new", false},
      {".Exit.BBS.a1B2c3.new", false},
      {".ExitInfo.BBS", false},
      {"ExitInfo.BBS", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_unfinished_file_of(c.entry, "ExitInfo.BBS"), c.unfinished) << c.entry;
  }
  EXPECT_EQ(unfinished_file_pattern(".", "SKIM.CFG"), ".SKIM.CFG.XXXXXX.new");
  EXPECT_EQ(unfinished_file_pattern("../shared", "SKIM.CFG"), "../shared/.SKIM.CFG.XXXXXX.new");
}

class RemoveUnfinished : public test_support::InTempDirectory {};

TEST_F(RemoveUnfinished, OnlyRegularFilesOfTheNamesWorkedOn) {
  put_file("victim", "precious");
  put_file("SKIM.CFG", "config");
  put_file(".SKIM.CFG.a1B2c3.new", "left by a kill");
  put_file(".skim.cfg.Q9w8E7.new", "left under another case");
  put_file(".Exit.BBS.a1B2c3.new", "another program's");
  put_file(".SKIM.CFG.a1B2c3.tmp", "not the naming");
  fs::create_symlink("victim", ".SKIM.CFG.LiNk00.new");
  fs::create_directory(".SKIM.CFG.DiR000.new");
  put_file(".SKIM.CFG.DiR000.new/inside", "kept");
  ASSERT_EQ(::mkfifo(".SKIM.CFG.FiFo00.new", 0600), 0);
  const std::vector<std::string> leaves = {"SKIM.CFG"};
  remove_unfinished_files(".", leaves);
  EXPECT_EQ(entries(), (Names{".Exit.BBS.a1B2c3.new", ".SKIM.CFG.DiR000.new", ".SKIM.CFG.FiFo00.new",
                              ".SKIM.CFG.LiNk00.new", ".SKIM.CFG.a1B2c3.tmp", "SKIM.CFG", "victim"}));
  EXPECT_EQ(file_bytes("victim"), "precious");
  EXPECT_EQ(file_bytes(".SKIM.CFG.DiR000.new/inside"), "kept");
}

TEST_F(RemoveUnfinished, InTheDirectoryNamed) {
  fs::create_directory("shared");
  put_file("shared/.config.a1B2c3.new", "left");
  put_file(".config.a1B2c3.new", "not in that directory");
  const std::vector<std::string> leaves = {"config"};
  remove_unfinished_files("shared", leaves);
  EXPECT_EQ(entries("shared"), Names{});
  EXPECT_EQ(entries(), (Names{".config.a1B2c3.new", "shared"}));
}

}  // namespace
}  // namespace dosfiles
