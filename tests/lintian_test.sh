#!/usr/bin/env bash
# lintian_test.sh BUILD: Debian's own checks on the source and binary
# packages that scripts/package.sh made in BUILD (its .changes): no error
# and no warning. Every tag it reports is shown, the informational and
# pedantic ones and the overridden ones too. Where lintian is not installed
# the test is skipped (status 77).
set -u
build=$1
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed: skipped"
  exit 77
fi
changes=$(ls -t "$build"/skimmer_*.changes 2>/dev/null | head -1)
if [[ -z $changes ]]; then
  echo "no .changes in $build"
  exit 1
fi
# Overridden tags are shown with the reason the package gives; only the tags
# that stand (E: and W:) fail the test.
tags=$(lintian --fail-on none --display-info --pedantic --show-overrides "$changes" 2>&1) || {
  echo "lintian did not run: $tags"
  exit 1
}
grep -v '^running with root privileges' <<<"$tags"
! grep -q '^[EW]: ' <<<"$tags"
