// Another user for the tests that need one: nobody (65534, group nogroup),
// whose files root may make and whose effective IDs a test run by root may
// take for a while, to act as a door's own user would. Taken back by
// destruction: the real and saved IDs stay root's, so root's come back.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

namespace test_support {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

// Only root can make another user's files or act as another user.
inline bool can_be_another_user() { return ::geteuid() == 0; }

// Effective user nobody, effective group nogroup, no supplementary groups
// (root's group would otherwise still open root's group-writable files).
class AsOtherUser {
 public:
  AsOtherUser() : count_(::getgroups(kMostGroups, groups_)) {
    EXPECT_EQ(::setgroups(0, nullptr), 0);
    EXPECT_EQ(::setegid(kNogroup), 0);
    EXPECT_EQ(::seteuid(kNobody), 0);
  }
  ~AsOtherUser() {
    EXPECT_EQ(::seteuid(0), 0);
    EXPECT_EQ(::setegid(0), 0);
    EXPECT_EQ(::setgroups(static_cast<std::size_t>(count_ < 0 ? 0 : count_), groups_), 0);
  }
  AsOtherUser(const AsOtherUser&) = delete;
  AsOtherUser& operator=(const AsOtherUser&) = delete;

 private:
  static constexpr int kMostGroups = 64;
  gid_t groups_[kMostGroups] = {};
  int count_;
};

}  // namespace test_support
