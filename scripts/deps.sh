#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only those
# that are missing, with one `apt-get update` before the first install.
# `deps.sh build` stops at what building and running the programs needs;
# `deps.sh package` adds what making their Debian package needs
# (scripts/package.sh); `deps.sh bench` installs dialog, which only the
# benchmark of SKIMCFG against `dialog --form` runs. With no argument it
# also unpacks the cross builds' target libraries (below).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

# The programs: a compiler, CMake, ncursesw; the terminfo entries of the
# terminals beyond the basic ones (tmux-256color, rxvt-unicode, kitty ...).
build=(cmake ninja-build g++ libncurses-dev ncurses-term)
# The Debian package (scripts/package.sh, debian/): dpkg-buildpackage,
# debhelper, and build-essential, which dpkg-buildpackage takes as
# building's own dependency. A package build runs the tests too, so
# `deps.sh package` installs their packages as well.
package=(dpkg-dev debhelper build-essential)
# The tests: clang's sanitizers and libFuzzer, the source layout and
# clang-tidy checks,
# GoogleTest, libvterm for the end-to-end harness, strace for the fault
# tests, tmux and GNU screen for the screens seen through them, groff for
# the manual pages' check, lintian for the package's, the locales' sources
# from which the tests make locales that are not UTF-8, and kitty's terminfo
# entry (xterm-kitty, which is in neither ncurses-base nor ncurses-term);
# setfacl and setfattr (acl, attr) for the files' ACLs and attributes that a
# save keeps, and FAT and exFAT through FUSE (fusefat and dosfstools,
# exfat-fuse and exfatprogs) for the file systems that hold neither.
# llvm brings llvm-symbolizer: the sanitizers name the functions of a report
# with it, and their suppression of the C library's leak in its locale code
# matches a function's name.
tests=(
  clang clang-format clang-tidy libclang-rt-dev llvm pkg-config git
  libgtest-dev libgmock-dev libvterm-dev
  strace tmux screen groff-base lintian locales kitty-terminfo
  acl attr fusefat dosfstools exfat-fuse exfatprogs
)
# The cross builds of the unit tests (scripts/cross_test.sh): Debian's
# cross compilers for s390x (big-endian), i386 and armhf (32-bit) and
# arm64, and qemu-user, which runs their tests.
cross=(g++-s390x-linux-gnu g++-i686-linux-gnu g++-arm-linux-gnueabihf g++-aarch64-linux-gnu qemu-user)
# Of each of those architectures, the libraries the tests link (ncursesw,
# libvterm) and the C library, whose character set conversions they load,
# from the architecture's own packages: unpacked into
# build/cross/sysroot/ARCH (scripts/cross_sysroot.sh), not installed, since
# dpkg would take each architecture's C library only at the very version of
# the machine's own, which the archive does not always carry for all four.
cross_arches=(s390x i386 armhf arm64)
cross_libraries=(libc6 libncurses-dev libvterm-dev)
unpack=()
# The Windows build (scripts/windows_test.sh, scripts/package-windows.sh):
# mingw-w64's C++ cross compiler in its POSIX threads variant (std::thread
# and GoogleTest need it), GoogleTest's sources (/usr/src/googletest) to
# build for Windows, Wine (wine64 for 64-bit programs) to run the Windows
# tests, and zip for the sysop's archive.
windows=(g++-mingw-w64-x86-64-posix googletest wine wine64 zip)
case ${1:-} in
  build) packages=("${build[@]}") ;;
  package) packages=("${build[@]}" "${package[@]}" "${tests[@]}") ;;
  bench) packages=(dialog) ;;
  *)
    packages=("${build[@]}" "${package[@]}" "${tests[@]}" "${cross[@]}" "${windows[@]}")
    unpack=("${cross_arches[@]}")
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} > 0)); then
  sudo=()
  if [[ $(id -u) != 0 ]]; then
    sudo=(sudo)
  fi
  echo "installing: ${missing[*]}" >&2
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

for arch in "${unpack[@]}"; do
  sysroot=$here/build/cross/sysroot/$arch
  if [[ ! -e $sysroot/.complete ]]; then
    echo "unpacking the $arch libraries of the cross builds: ${cross_libraries[*]}" >&2
    bash "$here/scripts/cross_sysroot.sh" "$arch" "$sysroot" "${cross_libraries[@]}"
  fi
done
