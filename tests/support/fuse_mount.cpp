// The tools run through the shell, their messages kept in a file beside the
// image for the reason a mount was not made; the mount is checked by the
// file system's type that the kernel reports.
#include "tests/support/fuse_mount.h"

#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace test_support {

namespace {

bool is_fuse(const std::filesystem::path& path) {
  struct statfs fs {};
  return ::statfs(path.c_str(), &fs) == 0 && static_cast<unsigned long>(fs.f_type) == FUSE_SUPER_MAGIC;
}

}  // namespace

bool FuseMount::run(const std::string& command, const std::string& what) {
  const std::string messages = (dir_ / "messages").string();
  if (std::system((command + " >" + messages + " 2>&1 </dev/null").c_str()) == 0) {
    return true;
  }
  std::ifstream in(messages);
  std::string line;
  std::getline(in, line);
  why_not_ = what + " failed: " + line;
  return false;
}

FuseMount::FuseMount(Kind kind) {
  if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0) {
    why_not_ = "mounting through FUSE needs root and /dev/fuse";
    return;
  }
  const std::string image = (dir_ / "image").string();
  const std::string mnt = path().string();
  std::filesystem::create_directory(path());
  if (!run("truncate -s 16M " + image, "truncate")) {
    return;
  }
  if (kind == Kind::fat) {
    mounted_ = run("mkfs.fat " + image, "mkfs.fat (dosfstools)") &&
               run("fusefat -o rw+ " + image + " " + mnt, "fusefat");
  } else if (run("mkfs.exfat " + image, "mkfs.exfat (exfatprogs)") &&
             run("losetup -f --show " + image, "losetup")) {
    std::ifstream(dir_ / "messages") >> loop_;
    // As root, exfat-fuse mounts a block device only.
    mounted_ = run("mount.exfat-fuse " + loop_ + " " + mnt, "mount.exfat-fuse (exfat-fuse)");
  }
  if (mounted_ && !is_fuse(path())) {
    mounted_ = false;
    why_not_ = "the mount is not a FUSE file system";
  }
}

FuseMount::~FuseMount() {
  if (mounted_ && !run("umount " + path().string(), "umount")) {
    run("umount -l " + path().string(), "umount -l");
  }
  if (!loop_.empty()) {
    run("losetup -d " + loop_, "losetup -d");
  }
}

}  // namespace test_support
