// Names found whatever their letter case, in a directory that holds the
// spellings DOS tools leave.
#include "dosfiles/file_lookup.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "dosfiles/file_faults.h"
#include "tests/support/in_temp_directory.h"

namespace dosfiles {
namespace {

namespace fs = std::filesystem;
using test_support::put_file;

class FileLookup : public test_support::InTempDirectory {};

TEST_F(FileLookup, ExactNameFirstThenTheLowestOtherCase) {
  put_file("EXIT.BBS", "upper");
  put_file("exit.bbs", "lower");
  put_file("SKIM.CFG", "exact");
  put_file("skim.cfg", "lower");
  put_file("\xC3\x84RGER.TXT", "non-ASCII upper");
  fs::create_directory("Folder");
  fs::create_symlink("/nonexistent/target", "dangling.lnk");
  put_file(".hidden", "x");
  const struct {
    const char* wanted;
    std::optional<std::string> found;
  } cases[] = {
      {"SKIM.CFG", "SKIM.CFG"},          // the exact name wins
      {"Skim.Cfg", "SKIM.CFG"},          // lowest in byte order of the others
      {"Exit.BBS", "EXIT.BBS"},          // neither exact: the lowest
      {"FOLDER", "Folder"},              // any entry counts
      {"DANGLING.LNK", "dangling.lnk"},  // a link, also to nothing
      {".HIDDEN", ".hidden"},
      {"\xC3\xA4RGER.TXT", std::nullopt},  // only ASCII letters fold
      {"EXIT.BB", std::nullopt},
      {"EXIT.BBS.", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(find_file(c.wanted), c.found) << c.wanted;
  }
}

// A directory that cannot be searched says so: whether the name is there
// in another case is not known. Dropfix's search, which knows no
// difference, finds nothing.
TEST_F(FileLookup, ADirectoryThatCannotBeSearchedIsAFailureNotAnAbsence) {
  put_file("skim.cfg", "lower");
  const struct {
    const char* what;
    Fault fault;
  } cases[] = {
      {"the exact name cannot be looked at", {FileCall::status, 1, EIO}},
      {"the directory cannot be opened", {FileCall::list, 1, EACCES}},
      {"the listing fails halfway", {FileCall::list, 3, EIO}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const InjectedFaults faults({c.fault});
    const Lookup found = look_up("SKIM.CFG");
    EXPECT_TRUE(found.failed());
    EXPECT_EQ(found.error, c.fault.error);
    EXPECT_EQ(found.name, std::nullopt);
  }
  const InjectedFaults faults({{FileCall::list, 0, EIO}});
  EXPECT_EQ(find_file("SKIM.CFG"), std::nullopt);
  EXPECT_FALSE(look_up("skim.cfg").failed());  // the exact name needs no listing
}

TEST(SameNameIgnoringCase, FoldsAsciiLettersOnly) {
  EXPECT_TRUE(same_name_ignoring_case("ExitInfo.BBS", "EXITINFO.bbs"));
  EXPECT_FALSE(same_name_ignoring_case("ExitInfo.BBS", "ExitInfo.BB"));
  EXPECT_FALSE(same_name_ignoring_case("[", "{"));  // 0x5B and 0x7B differ by the case bit only
  EXPECT_FALSE(same_name_ignoring_case("\xC4", "\xE4"));
}

}  // namespace
}  // namespace dosfiles
