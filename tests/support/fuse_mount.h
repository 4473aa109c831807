// A FAT or exFAT file system of a few megabytes, made in an image file and
// mounted through FUSE on a directory of its own for the object's lifetime:
// the file systems without Unix owners, modes or extended attributes on
// which BBS data often lies, and whose drivers refuse or ignore what a save
// asks of them (fusefat answers ENOSYS to chmod and chown, exfat-fuse EPERM
// to a change of owner, both EOPNOTSUPP to extended attributes). Mounting
// needs root, /dev/fuse and the tools (fusefat and dosfstools; exfat-fuse,
// exfatprogs and a loop device); where something is missing or the kernel
// refuses, nothing is mounted and why_not() says why, for the test to skip.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/temp_directory.h"

namespace test_support {

class FuseMount {
 public:
  enum class Kind { fat, exfat };

  explicit FuseMount(Kind kind);
  ~FuseMount();  // unmounted, the loop device let go, the image removed
  FuseMount(const FuseMount&) = delete;
  FuseMount& operator=(const FuseMount&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why_not() const { return why_not_; }
  // The mounted file system's top directory.
  std::filesystem::path path() const { return dir_ / "mnt"; }

 private:
  bool run(const std::string& command, const std::string& what);

  TempDirectory dir_{"fuse-mount"};
  std::string loop_;  // the loop device of an exFAT image
  bool mounted_ = false;
  std::string why_not_;
};

}  // namespace test_support
