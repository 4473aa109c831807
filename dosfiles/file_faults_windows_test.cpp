// The fault seam on Windows, under Wine: a replacement with each of its
// calls failing in turn (the old file whole or the new one in place, the
// failure named for the step, nothing left beside it), a fault reaching the
// layer's callers as Windows' own error would, and a search or a look that
// fails taken for no absent file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string>
#include <vector>

#include "dosfiles/directory_lock.h"
#include "dosfiles/existing_file.h"
#include "dosfiles/file_faults.h"
#include "dosfiles/file_io.h"
#include "dosfiles/file_lookup.h"
#include "dosfiles/file_replace.h"
#include "dosfiles/link_target.h"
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

class WindowsFaults : public test_support::InTempDirectory {};

// The failures that a call of each kind may end a replacement with; a kind
// not listed never ends one (the attributes given again after Wine's
// ReplaceFileW, say).
bool explains(FileCall call, ReplaceFailure failure) {
  switch (call) {
    case FileCall::status:
    case FileCall::open:
      return failure == ReplaceFailure::inspect || failure == ReplaceFailure::open_in_place;
    case FileCall::create: return failure == ReplaceFailure::create;
    case FileCall::write:
    case FileCall::truncate:
    case FileCall::close: return failure == ReplaceFailure::write;
    case FileCall::flush: return failure == ReplaceFailure::sync;
    case FileCall::rename: return failure == ReplaceFailure::rename;
    default: return false;
  }
}

TEST_F(WindowsFaults, EveryCallOfAReplacementFailingInTurn) {
  const std::string old_bytes = "old";
  const std::string new_bytes(3000, 'n');
  for (const bool hard_link : {false, true}) {
    for (std::size_t kind = 0; kind < kFileCallCount; ++kind) {
      const auto call = static_cast<FileCall>(kind);
      for (int nth = 1;; ++nth) {
        SCOPED_TRACE(std::string(hard_link ? "in place" : "a new file beside") + ", " +
                     std::string(file_call_name(call)) + " #" + std::to_string(nth));
        ::DeleteFileW(L"alias");
        put_file("data", old_bytes);
        if (hard_link && !::CreateHardLinkW(L"alias", L"data", nullptr)) {
          GTEST_SKIP() << "no hard link can be made here";
        }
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
        // In place the new bytes are there once written (over the shorter
        // old ones), whatever fails later.
        const bool complete =
            hard_link && (call == FileCall::truncate || call == FileCall::flush || call == FileCall::close);
        EXPECT_TRUE(now == (result.done() || complete ? new_bytes : old_bytes)) << now.size() << " bytes";
        EXPECT_EQ(entries(), hard_link ? (Names{"alias", "data"}) : Names{"data"});
        ASSERT_LT(nth, 50);
      }
    }
  }
}

// An error injected in errno's terms is Windows' own to the layer: a
// sharing violation is the replacement's in_use, an access denied a file
// this user may not write, a full disk a want of room, a lock violation
// another run's lock.
TEST_F(WindowsFaults, AFaultIsWhatWindowsWouldHaveReported) {
  put_file("SKIM.CFG", "old");
  const struct {
    int error;
    ReplaceFailure failure;
    int reported;
  } refusals[] = {
      {EBUSY, ReplaceFailure::in_use, 0},
      {EACCES, ReplaceFailure::not_writable, 0},
      {EIO, ReplaceFailure::inspect, EIO},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.error);
    const InjectedFaults faults({{FileCall::open, 1, r.error}});
    const ReplaceResult result = replace_file("SKIM.CFG", bytes_of("new"));
    EXPECT_EQ(result.failure, r.failure);
    EXPECT_EQ(result.error, r.reported);
  }
  {
    const InjectedFaults full({{FileCall::write, 0, ENOSPC}});
    const ReplaceResult result = replace_file("SKIM.CFG", bytes_of("new"));
    EXPECT_EQ(result.failure, ReplaceFailure::write);
    EXPECT_TRUE(is_room_error(result.error));
  }
  EXPECT_EQ(file_bytes("SKIM.CFG"), "old");
  EXPECT_EQ(entries(), Names{"SKIM.CFG"});

  const struct {
    int error;
    LockOutcome outcome;
  } locks[] = {{EWOULDBLOCK, LockOutcome::busy}, {EIO, LockOutcome::unavailable}};
  for (const auto& l : locks) {
    DirectoryLock lock;
    const InjectedFaults faults({{FileCall::lock, 1, l.error}});
    EXPECT_EQ(lock.try_lock(), l.outcome) << l.error;
  }
}

// The C library lets a descriptor go even when its close fails, and so
// does the fault.
TEST_F(WindowsFaults, AFailedCloseLetsTheDescriptorGo) {
  put_file("data", "bytes");
  const int fd = open_existing("data", O_RDONLY);
  ASSERT_GE(fd, 0);
  {
    const InjectedFaults faults({{FileCall::close, 1, EIO}});
    EXPECT_EQ(close_file(fd), -1);
    EXPECT_EQ(errno, EIO);
  }
  EXPECT_EQ(::_get_osfhandle(fd), -1);
}

// A folder that cannot be listed, or a name that cannot be looked at, is no
// absent file: whether it is there is not known.
TEST_F(WindowsFaults, ASearchOrALookThatFailsIsNoAbsence) {
  put_file("skim.cfg", "x");
  {
    const InjectedFaults faults({{FileCall::list, 0, EACCES}});
    const Lookup lookup = look_up("SKIM.CFG");
    EXPECT_TRUE(lookup.failed());
    EXPECT_EQ(lookup.error, EACCES);
    EXPECT_EQ(find_file("SKIM.CFG"), std::nullopt);
  }
  {
    const InjectedFaults faults({{FileCall::list, 1, ENOENT}});
    EXPECT_FALSE(look_up("SKIM.CFG").failed());  // not there: no failure
  }
  {
    const InjectedFaults faults({{FileCall::status, 0, EIO}});
    const LinkTarget target = follow_links("skim.cfg");
    EXPECT_EQ(target.refusal, LinkRefusal::inspect);
    EXPECT_EQ(target.error, EIO);
    EXPECT_EQ(open_existing("skim.cfg", O_RDONLY), -1);
    EXPECT_EQ(errno, EIO);
    Entry entry;
    EXPECT_EQ(look_at("skim.cfg", entry), EIO);
  }
  {
    // The file opened, the look at it failing: its own error again.
    const InjectedFaults faults({{FileCall::status, 2, EIO}});
    EXPECT_EQ(open_existing("skim.cfg", O_RDONLY), -1);
    EXPECT_EQ(errno, EIO);
  }
}

}  // namespace
}  // namespace dosfiles
