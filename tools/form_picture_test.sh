#!/usr/bin/env bash
# form_picture_test.sh TOOL PICTURE: the checked-in PICTURE is what TOOL
# (form_screenshot) makes of SKIMCFG now; where it is not, the difference
# and the command that makes it again.
set -u
tool=$1
picture=$2
now=$(mktemp "${TMPDIR:-/tmp}/form-picture-XXXXXX")
trap 'rm -f "$now"' EXIT
"$tool" "$now" || exit 1
if ! cmp -s "$now" "$picture"; then
  diff "$picture" "$now" | head -n 40
  echo "$picture is not what SKIMCFG shows now; make it again with: $tool $picture"
  exit 1
fi
