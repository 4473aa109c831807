#!/usr/bin/env bash
# Builds the Debian package of both programs, skimmer_VERSION_ARCH.deb:
# installs what packaging needs and is missing (`deps.sh package`), builds
# the programs in build/deb (or the directory given) linked against the
# shared libraries, with the compiler and linker flags of a Debian build
# (dpkg-buildflags, every hardening feature on), and packs them with cpack.
# The package's path is the last line on standard output.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/deb}
bash "$here/scripts/deps.sh" package

cd "$here"  # dpkg-buildflags maps this directory out of the debugging information
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build"
(cd "$build" && cpack -G DEB)
ls -t "$build"/skimmer_*.deb | head -1
