#!/usr/bin/env bash
# `cmake --install` of a built tree: both programs with their lower-case
# links and their compressed manual pages, the links as links, the pages
# formatted without a warning, and the installed programs runnable by either
# name.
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
  page=$prefix/share/man/man1/$program.1.gz
  [[ -f $page ]] || complain "no manual page $page"
  check_link "$prefix/share/man/man1/$lower.1.gz" "$program.1.gz"
  warnings=$(gzip -dc "$page" | groff -man -ww -z 2>&1)
  [[ -z $warnings ]] || complain "$program.1: $warnings"
done

# The lower-case names run the programs; neither touches a terminal here.
help=$("$prefix/bin/skimcfg" --help </dev/null)
[[ $? == 0 && $help == Usage:\ SKIMCFG* ]] || complain "skimcfg --help: $help"
help=$(cd "$work" && "$prefix/bin/dropfix" '/?' </dev/null)
[[ $? == 0 && $help == *Dropfix* ]] || complain "dropfix /?: $help"
exit $fail
