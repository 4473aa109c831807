#!/usr/bin/env bash
# help_output.sh PROGRAM: SKIMCFG's help and version where standard output
# cannot take them. A full disk (/dev/full) or a closed standard output is a failure: one
# line on standard error, led by the program's name, that says so, and
# status 1. Where it can take it: status 0, nothing on standard error.
set -u
program=$1
fail=0
for ask in '/?' -h --help --version; do
  what=help
  [[ $ask == --version ]] && what=version
  out=$("$program" "$ask" 2>&1 >/dev/null </dev/null)
  rc=$?
  [[ $rc == 0 && -z $out ]] || { echo "$ask: rc=$rc '$out'"; fail=1; }
  for redirect in ">/dev/full" ">&-"; do
    err=$(eval "\"\$program\" \"\$ask\" $redirect" 2>&1 </dev/null)
    rc=$?
    if [[ $rc != 1 || $(wc -l <<<"$err") != 1 || $err != "SKIMCFG: the $what could not be written: "* ]]; then
      echo "$ask $redirect: rc=$rc '$err'"
      fail=1
    fi
  done
done
exit $fail
