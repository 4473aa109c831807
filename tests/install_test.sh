#!/usr/bin/env bash
# `cmake --install` and `cpack -G DEB` of a built tree: both programs with
# their lower-case links and manual pages, the links as links, the pages
# formatted without a warning, the installed programs runnable by either
# name, and the package holding the same files under /usr.
set -u
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/install-test-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0
complain() {
  echo "$*"
  fail=1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || complain "install failed: $(cat "$work/install.log")"

check_link() {  # link target
  [[ -L $1 && $(readlink "$1") == "$2" ]] || complain "$1 is not a link to $2"
}
for program in SKIMCFG Dropfix; do
  lower=${program,,}
  [[ -x $prefix/bin/$program && ! -L $prefix/bin/$program ]] || complain "no program $prefix/bin/$program"
  check_link "$prefix/bin/$lower" "$program"
  page=$prefix/share/man/man1/$program.1
  [[ -f $page ]] || complain "no manual page $page"
  check_link "$prefix/share/man/man1/$lower.1" "$program.1"
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [[ -z $warnings ]] || complain "$program.1: $warnings"
done

# The lower-case names run the programs; neither touches a terminal here.
help=$("$prefix/bin/skimcfg" --help </dev/null)
[[ $? == 0 && $help == Usage:\ SKIMCFG* ]] || complain "skimcfg --help: $help"
help=$(cd "$work" && "$prefix/bin/dropfix" /? </dev/null)
[[ $? == 0 && $help == *Dropfix* ]] || complain "dropfix /?: $help"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  complain "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -1)
if [[ -z $deb ]]; then
  complain "no package made"
else
  listing=$(dpkg-deb -c "$deb")
  for entry in "./usr/bin/SKIMCFG" "./usr/bin/Dropfix" "./usr/bin/skimcfg -> SKIMCFG" "./usr/bin/dropfix -> Dropfix" \
    "./usr/share/man/man1/SKIMCFG.1" "./usr/share/man/man1/Dropfix.1" \
    "./usr/share/man/man1/skimcfg.1 -> SKIMCFG.1" "./usr/share/man/man1/dropfix.1 -> Dropfix.1"; do
    grep -qF -- "$entry" <<<"$listing" || complain "the package lacks $entry"
  done
  [[ $(dpkg-deb -f "$deb" Package) == skimmer ]] || complain "package name: $(dpkg-deb -f "$deb" Package)"
  [[ $(dpkg-deb -f "$deb" Depends) == *libtinfo6* ]] || complain "depends: $(dpkg-deb -f "$deb" Depends)"
fi
exit $fail
