// The fault seam: the calls it fails and how, and a replacement with each of
// its calls failing in turn, the old file whole or the new one in place, the
// failure named for the step, nothing left beside it.
#include "dosfiles/file_faults.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "dosfiles/file_replace.h"
#include "dosfiles/system_calls.h"
#include "tests/support/in_temp_directory.h"

namespace dosfiles {
namespace {

using test_support::entries;
using test_support::file_bytes;
using test_support::put_file;
using Names = std::vector<std::string>;

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class FileFaults : public test_support::InTempDirectory {};

TEST_F(FileFaults, TheNthCallOfItsKindFailsOrEveryOne) {
  put_file("data", "bytes");
  struct stat info {};
  {
    const InjectedFaults faults({{FileCall::status, 2, EIO}});
    EXPECT_EQ(sys::lstat("data", &info), 0);
    EXPECT_EQ(sys::lstat("data", &info), -1);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(sys::stat("data", &info), 0);
    EXPECT_EQ(faults.calls(FileCall::status), 3);
    ASSERT_EQ(faults.met().size(), 1u);
    EXPECT_EQ(faults.met()[0].nth, 2);
  }
  {
    const InjectedFaults faults({{FileCall::reserve, 0, ENOSPC}});
    EXPECT_EQ(sys::posix_fallocate(-1, 0, 1), ENOSPC);  // its error returned, as the call does
    EXPECT_EQ(sys::posix_fallocate(-1, 0, 1), ENOSPC);
    EXPECT_EQ(faults.met().size(), 2u);
  }
  // Gone with the object: the calls reach the system again.
  EXPECT_EQ(sys::lstat("data", &info), 0);
}

// Linux lets a descriptor go even when its close fails: so does the fault.
TEST_F(FileFaults, AFailedCloseLetsTheDescriptorGo) {
  put_file("data", "bytes");
  const int fd = sys::open("data", O_RDONLY);
  ASSERT_GE(fd, 0);
  {
    const InjectedFaults faults({{FileCall::close, 1, EIO}});
    EXPECT_EQ(sys::close(fd), -1);
    EXPECT_EQ(errno, EIO);
  }
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
  EXPECT_EQ(errno, EBADF);
}

// The failures that a call of each kind may end a replacement with; a kind
// not listed never ends one (a lock, a listing, a removal, an owner: the
// replacement goes on without them).
bool explains(FileCall call, ReplaceFailure failure) {
  switch (call) {
    case FileCall::status:
      return failure == ReplaceFailure::inspect || failure == ReplaceFailure::open_in_place;
    case FileCall::open: return failure == ReplaceFailure::open_in_place;
    case FileCall::create: return failure == ReplaceFailure::create;
    case FileCall::read_link:
    case FileCall::list_attributes:
    case FileCall::get_attribute: return failure == ReplaceFailure::inspect;
    case FileCall::write:
    case FileCall::reserve:
    case FileCall::truncate:
    case FileCall::close: return failure == ReplaceFailure::write;
    case FileCall::flush: return failure == ReplaceFailure::sync;
    case FileCall::rename: return failure == ReplaceFailure::rename;
    case FileCall::set_attribute:
    case FileCall::set_mode: return failure == ReplaceFailure::attributes;
    default: return false;
  }
}

struct Way {
  const char* what;
  bool hard_link;  // rewritten in place
};

// Every call of every kind, one at a time, fails with an error that no
// rule excuses: the replacement either goes on without it or stops with the
// failure of that step and its error; the file holds the old bytes or the
// new ones (in place: the old length kept, never a tail of zero bytes from
// the room reserved), and nothing is left beside it.
TEST_F(FileFaults, EveryCallOfAReplacementFailingInTurn) {
  const std::string old_bytes = "old";
  const std::string new_bytes(3000, 'n');
  for (const Way setup : {Way{"a new file beside", false}, Way{"in place", true}}) {
    for (std::size_t kind = 0; kind < kFileCallCount; ++kind) {
      const auto call = static_cast<FileCall>(kind);
      for (int nth = 1;; ++nth) {
        SCOPED_TRACE(std::string(setup.what) + ", " + std::string(file_call_name(call)) + " #" +
                     std::to_string(nth));
        ::unlink("alias");
        put_file("data", old_bytes);
        if (setup.hard_link) {
          ASSERT_EQ(::link("data", "alias"), 0);
        }
        ASSERT_EQ(::setxattr("data", "user.kept", "1", 1, 0), 0);
        ReplaceResult result;
        bool met = false;
        {
          const InjectedFaults faults({{call, nth, EIO}});
          result = replace_file("data", bytes_of(new_bytes));
          met = !faults.met().empty();
        }
        if (!met) {
          EXPECT_TRUE(result.done());
          break;
        }
        if (!result.done()) {
          EXPECT_TRUE(explains(call, result.failure)) << static_cast<int>(result.failure);
          EXPECT_EQ(result.error, EIO);
        }
        const std::string now = file_bytes("data").value_or("(none)");
        EXPECT_TRUE(now == old_bytes || now == new_bytes) << now.size() << " bytes";
        // In place the new bytes are there once written (over the shorter
        // old ones), whatever fails later.
        const bool complete = setup.hard_link && (call == FileCall::truncate || call == FileCall::flush ||
                                                  call == FileCall::close);
        EXPECT_EQ(now == new_bytes, result.done() || complete);
        EXPECT_EQ(entries(), setup.hard_link ? (Names{"alias", "data"}) : Names{"data"});
        ASSERT_LT(nth, 50);
      }
    }
  }
}

// An error that says the file system keeps no such thing leaves it out:
// the new file is in place without the mode or attribute.
TEST_F(FileFaults, WhatTheFileSystemCannotHoldIsLeftOut) {
  for (const Fault fault :
       {Fault{FileCall::set_mode, 0, EOPNOTSUPP}, Fault{FileCall::set_attribute, 0, ENOSYS},
        Fault{FileCall::set_owner, 0, EPERM}, Fault{FileCall::list_attributes, 0, EOPNOTSUPP}}) {
    SCOPED_TRACE(file_call_name(fault.call));
    put_file("data", "old");
    ASSERT_EQ(::setxattr("data", "user.kept", "1", 1, 0), 0);
    const InjectedFaults faults({fault});
    EXPECT_TRUE(replace_file("data", bytes_of("new")).done());
    EXPECT_EQ(file_bytes("data"), "new");
    EXPECT_FALSE(faults.met().empty());
  }
}

}  // namespace
}  // namespace dosfiles
