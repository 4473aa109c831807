#!/usr/bin/env bash
# reproducible.sh [DIRECTORY]: the Debian packages built twice from the same
# tree by scripts/package.sh, the second time later, in another directory
# (another length of path), with another umask, locale and time zone, and
# one job instead of several; the .deb files of the two must be the same
# byte for byte. Where they are not, diffoscope (where it is installed)
# shows what differs. Both builds leave the tests out (nocheck), which do
# not change what is packaged. The two run side by side, the second started
# a second after the first (the one-job build takes the longer, and the
# whole test no longer waits for both in turn); the packages they need are
# installed once before. DIRECTORY (build/reproducible by default) keeps
# both builds and their logs for a look afterwards.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build/reproducible}
rm -rf "$out"
mkdir -p "$out"
first=$out/first
second=$out/second/somewhere/else

bash "$here/scripts/deps.sh" package
(
  umask 022
  export LC_ALL=C.UTF-8 TZ=UTC DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nocheck
  bash "$here/scripts/package.sh" "$first"
) >"$out/first.log" 2>&1 &
first_build=$!
sleep 1  # at least a second later, so that a time stamp shows
(
  umask 002
  export LC_ALL=C TZ=Pacific/Kiritimati DEB_BUILD_OPTIONS="nocheck parallel=1" DEB_BUILD_PROFILES=nocheck
  bash "$here/scripts/package.sh" "$second"
) >"$out/second.log" 2>&1 &
second_build=$!
built=0
wait "$first_build" || { tail -n 30 "$out/first.log"; built=1; }
wait "$second_build" || { tail -n 30 "$out/second.log"; built=1; }
((built == 0)) || exit 1

status=0
for deb in "$first"/*.deb; do
  name=$(basename "$deb")
  if cmp -s "$deb" "$second/$name"; then
    echo "same bytes: $name ($(sha256sum <"$deb" | cut -c1-16)...)"
  else
    status=1
    echo "differ: $name"
    if command -v diffoscope >/dev/null; then
      diffoscope "$deb" "$second/$name" || true
    fi
  fi
done
exit $status
