// What a name stands for: itself, or the end of a chain of the user's own
// links; any other link refused. The links of another user are made by
// root (the tests run as root in CI) and skipped otherwise.
#include "dosfiles/link_target.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "dosfiles/file_faults.h"
#include "tests/support/in_temp_directory.h"
#include "tests/support/other_user.h"

namespace dosfiles {
namespace {

namespace fs = std::filesystem;
using test_support::put_file;

void link(const std::string& to, const std::string& name) { fs::create_symlink(to, name); }

void give_away(const char* name) {
  ASSERT_EQ(::lchown(name, test_support::kNobody, test_support::kNogroup), 0);
}

struct Layout {
  const char* what;
  std::function<void()> make;  // makes "name" and what it leads to
  std::string path;            // what "name" stands for; "/x": x in the case's directory
  LinkRefusal refusal;
  bool needs_root = false;
};

const Layout kLayouts[] = {
    {"a plain file", [] { put_file("name", "x"); }, "name", LinkRefusal::none},
    {"nothing of that name", [] {}, "name", LinkRefusal::none},
    {"a link to a file in another directory",
     [] {
       fs::create_directory("shared");
       put_file("shared/file", "x");
       link("shared/file", "name");
     },
     "shared/file", LinkRefusal::none},
    {"a chain: relative links count from their own directory",
     [] {
       fs::create_directory("shared");
       fs::create_directory("node");
       put_file("shared/file", "x");
       link("../shared/file", "node/next");
       link("node/next", "name");
     },
     "node/../shared/file", LinkRefusal::none},
    {"an absolute link",
     [] {
       put_file("file", "x");
       link(fs::absolute("file").string(), "name");
     },
     "/file", LinkRefusal::none},
    {"a link to a directory is followed; what to do with one is the caller's",
     [] {
       fs::create_directory("dir");
       link("dir", "name");
     },
     "dir", LinkRefusal::none},
    {"a link to nothing", [] { link("missing", "name"); }, "missing", LinkRefusal::dangling},
    {"a loop",
     [] {
       link("other", "name");
       link("name", "other");
     },
     "", LinkRefusal::too_long},
    {"a link of another user",
     [] {
       put_file("file", "x");
       link("file", "name");
       give_away("name");
     },
     "name", LinkRefusal::foreign, true},
    {"another user's link further down the chain",
     [] {
       put_file("file", "x");
       link("file", "middle");
       give_away("middle");
       link("middle", "name");
     },
     "middle", LinkRefusal::foreign, true},
};

class LinkTargetTest : public test_support::InTempDirectory {};

TEST_F(LinkTargetTest, WhatANameStandsFor) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.what);
    if (layout.needs_root && !test_support::can_be_another_user()) {
      continue;
    }
    test_support::TempDirectory case_dir("dosfiles-links");
    test_support::CurrentDirectory in(case_dir.path());
    layout.make();
    const LinkTarget target = follow_links("name");
    EXPECT_EQ(target.refusal, layout.refusal);
    if (layout.refusal != LinkRefusal::too_long) {
      const bool absolute = layout.path.starts_with('/');
      EXPECT_EQ(target.path, absolute ? (fs::current_path() / layout.path.substr(1)).string() : layout.path);
    }
  }
}

// The user running the program is the effective one: for nobody, root's
// link is another user's, and nobody's own is followed.
TEST_F(LinkTargetTest, TheLinksOwnerIsComparedWithTheUserRunningTheProgram) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  ::chmod(".", 0755);
  put_file("file", "x");
  link("file", "roots");
  link("file", "nobodys");
  give_away("nobodys");
  test_support::AsOtherUser nobody;
  EXPECT_EQ(follow_links("roots").refusal, LinkRefusal::foreign);
  EXPECT_EQ(follow_links("nobodys").refusal, LinkRefusal::none);
  EXPECT_EQ(follow_links("nobodys").path, "file");
}

// A name of the chain that cannot be looked at (an I/O error, a directory
// that cannot be searched) is neither taken for the end of the chain nor
// passed over: what it is is not known, and a caller would take a link
// there for a file that is not one.
TEST_F(LinkTargetTest, ANameThatCannotBeLookedAtIsRefusedWithItsError) {
  put_file("file", "x");
  link("file", "middle");
  link("middle", "name");
  for (const int nth : {1, 2, 3}) {
    const InjectedFaults faults({{FileCall::status, nth, EIO}});
    const LinkTarget target = follow_links("name");
    EXPECT_EQ(target.refusal, LinkRefusal::inspect) << nth;
    EXPECT_EQ(target.error, EIO) << nth;
  }
  const InjectedFaults unreadable({{FileCall::read_link, 2, EACCES}});
  EXPECT_EQ(follow_links("name").refusal, LinkRefusal::inspect);
  EXPECT_EQ(follow_links("nothing").refusal, LinkRefusal::none);  // a file yet to be made
}

}  // namespace
}  // namespace dosfiles
