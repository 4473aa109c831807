#!/usr/bin/env bash
# make_locales.sh DIR [BYTE_ORDER]: the locales that are not UTF-8 which the
# locale tests type in (ISO 8859-1, ISO 8859-7 and KOI8-R, each with en_US's
# rules), made by localedef (Debian's `locales`) into DIR, which those tests
# name in LOCPATH. Run once for the whole suite, as ctest's fixture
# test_locales, before any test that requires it; the three are made side by
# side. A locale's files hold numbers in the byte order of the machine that
# reads them, which under an emulator (the cross builds) is not the one
# localedef runs on: BYTE_ORDER, CMake's BIG_ENDIAN or LITTLE_ENDIAN for the
# tests' machine, says which (the machine's own when not given). localedef
# gets no variable of the tester's (I18NPATH would change where it finds its
# sources).
set -u
dir=$1
case ${2:-} in
  BIG_ENDIAN) order=--big-endian ;;
  LITTLE_ENDIAN) order=--little-endian ;;
  *) order= ;;
esac
rm -rf "$dir"
mkdir -p "$dir" || exit 1
pids=()
for charmap in ISO-8859-1 ISO-8859-7 KOI8-R; do
  env -i PATH="$PATH" localedef $order -i en_US -f "$charmap" "$dir/en_US.$charmap" &
  pids+=($!)
done
fail=0
for pid in "${pids[@]}"; do
  wait "$pid" || fail=1
done
((fail == 0)) || echo "localedef could not make the test locales in $dir"
exit "$fail"
