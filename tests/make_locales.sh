#!/usr/bin/env bash
# make_locales.sh DIR: the locales that are not UTF-8 which the locale tests
# type in (ISO 8859-1, ISO 8859-7 and KOI8-R, each with en_US's rules), made
# by localedef (Debian's `locales`) into DIR, which those tests name in
# LOCPATH. Run once for the whole suite, as ctest's fixture test_locales,
# before any test that requires it; the three are made side by side.
set -u
dir=$1
rm -rf "$dir"
mkdir -p "$dir" || exit 1
pids=()
for charmap in ISO-8859-1 ISO-8859-7 KOI8-R; do
  localedef -i en_US -f "$charmap" "$dir/en_US.$charmap" &
  pids+=($!)
done
fail=0
for pid in "${pids[@]}"; do
  wait "$pid" || fail=1
done
((fail == 0)) || echo "localedef could not make the test locales in $dir"
exit "$fail"
