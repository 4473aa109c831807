#!/usr/bin/env bash
# cross_sysroot.sh ARCH DIR PACKAGE...: the packages of Debian architecture
# ARCH, from the archive the machine's apt uses, unpacked into DIR as the
# root of that machine (cmake/cross/toolchain.cmake's sysroot). Nothing is
# installed: apt runs with a state of its own (DIR/.apt) that knows only
# ARCH, and dpkg-deb unpacks. DIR/.complete is written last, so that an
# interrupted run is done again. Links that name an absolute path are made
# relative, so that they stay inside DIR.
set -euo pipefail
arch=$1
dir=$2
shift 2
rm -rf "$dir"
state=$dir/.apt
mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/debs"
touch "$state/status"
apt=(apt-get -qq -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status"
  -o Dir::Cache="$state/cache" -o APT::Architecture="$arch" -o APT::Architectures::="$arch"
  -o APT::Sandbox::User=root)
"${apt[@]}" update
(cd "$state/debs" && "${apt[@]}" download "$@")
for deb in "$state"/debs/*.deb; do
  dpkg-deb --extract "$deb" "$dir"
done
find "$dir" -path "$state" -prune -o -type l -lname '/*' -print | while read -r link; do
  target=$(readlink "$link")
  ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$dir$target")" "$link"
done
rm -rf "$state"
touch "$dir/.complete"
