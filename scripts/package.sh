#!/usr/bin/env bash
# package.sh [DIRECTORY]: the Debian source and binary packages of the tree
# as it stands, made by dpkg-buildpackage from debian/. The files git
# tracks (and the new ones it does not ignore) are copied into
# DIRECTORY/skimmer-VERSION (DIRECTORY is build/deb by default), with the
# time of the copy as a clone has the time of the clone, since
# dpkg-buildpackage writes the packages beside the directory it builds:
# DIRECTORY then holds skimmer_VERSION.dsc and .tar.xz, skimmer_VERSION_ARCH.deb
# and its -dbgsym package, .buildinfo and .changes. DEB_BUILD_OPTIONS and
# DEB_BUILD_PROFILES are passed on (nocheck builds and runs no tests). The
# path of the .changes is the last line on standard output.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build/deb}
bash "$here/scripts/deps.sh" package

version=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
tree=$out/skimmer-$version
rm -rf "$out"
mkdir -p "$tree"
(cd "$here" && git ls-files -z --cached --others --exclude-standard) |
  while IFS= read -r -d '' file; do
    if [[ -e $here/$file || -L $here/$file ]]; then
      printf '%s\0' "$file"
    fi
  done | tar -C "$here" --null --no-recursion -T - -cf - | tar -C "$tree" -xmf -

(cd "$tree" && dpkg-buildpackage -us -uc)
echo "$out/skimmer_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
