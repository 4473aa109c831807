#!/usr/bin/env bash
# Without a usable terminal SKIMCFG writes one line on standard error,
# nothing on standard output, creates no file and exits with status 2:
# standard input not a terminal, and (in a pseudo-terminal made by script)
# TERM unset, unknown to terminfo, or one that cannot place its cursor.
# The help needs no terminal at all.
set -u
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/skimcfg-no-terminal-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
fail=0

out=$("$program" </dev/null 2>err)
rc=$?
err=$(cat err)
rm -f err
if [[ $rc != 2 || -n $out || $(wc -l <<<"$err") != 1 || $err != SKIMCFG:* ]]; then
  echo "stdin not a terminal: rc=$rc out='$out' err='$err'"
  fail=1
fi

if command -v script >/dev/null; then
  for setting in "env -u TERM" "env TERM=no-such-terminal" "env TERM=dumb"; do
    seen=$(script -qec "$setting $program; echo \"rc=\$?\"" /dev/null </dev/null | tr -d '\r')
    if [[ $(sed -n 1p <<<"$seen") != SKIMCFG:* || $(sed -n 2p <<<"$seen") != rc=2 || $(wc -l <<<"$seen") != 2 ]]; then
      echo "$setting: $(od -c <<<"$seen" | head -5)"
      fail=1
    fi
  done
fi

help=$("$program" --help </dev/null 2>&1 >/dev/null)
rc=$?
if [[ $rc != 0 || -n $help ]]; then
  echo "--help without a terminal: rc=$rc stderr='$help'"
  fail=1
fi

if [[ -n $(ls -A) ]]; then
  echo "left behind: $(ls -A)"
  fail=1
fi
exit $fail
