#!/usr/bin/env bash
# lintian_test.sh BUILD: Debian's own checks on the package that
# scripts/package.sh made in BUILD: no error and no warning. Every tag it
# reports is shown, the informational ones and the overridden ones too.
# Where lintian is not installed the test is skipped (status 77).
set -u
build=$1
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed: skipped"
  exit 77
fi
deb=$(ls -t "$build"/skimmer_*.deb 2>/dev/null | head -1)
if [[ -z $deb ]]; then
  echo "no package in $build"
  exit 1
fi
# Overridden tags are shown with the reason the package gives; only the tags
# that stand (E: and W:) fail the test.
tags=$(lintian --fail-on none --display-info --pedantic --show-overrides "$deb" 2>&1) || {
  echo "lintian did not run: $tags"
  exit 1
}
grep -v '^running with root privileges' <<<"$tags"
! grep -q '^[EW]: ' <<<"$tags"
