#!/usr/bin/env bash
# windows_package_test.sh ZIP: the sysop's Windows archive holds exactly
# the two programs, the README, the licence and the sample batch file; its
# text files end every line in CR LF; the programs in it start under Wine
# from the unpacked folder alone (no DLL beside them) and answer --version.
set -uo pipefail
zip=$(realpath "$1")
wine=$(cd "$(dirname "$0")/.." && pwd)/scripts/wine.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/windows-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0
cd "$work" && unzip -q "$zip" || exit 1
names=$(ls | tr '\n' ' ')
[[ $names == "Dropfix.exe LICENSE.txt NODE.BAT README.txt SKIMCFG.exe " ]] || { echo "archive holds: $names"; fail=1; }
for text in README.txt LICENSE.txt NODE.BAT; do
  if grep -qv $'\r$' "$text"; then
    echo "$text has a line without CR LF"
    fail=1
  fi
done
for program in SKIMCFG Dropfix; do
  out=$("$wine" "./$program.exe" --version </dev/null 2>&1 | tr -d '\r')
  [[ $out == "$program 1."* ]] || { echo "$program.exe --version: '$out'"; fail=1; }
done
[[ $fail == 0 ]] && echo "windows package: passed"
exit $fail
