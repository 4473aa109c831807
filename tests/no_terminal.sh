#!/usr/bin/env bash
# no_terminal.sh PROGRAM [ARGUMENT...]: without a usable terminal the program
# writes one line on standard error, led by its name, nothing on standard
# output, draws nothing, leaves nothing in its directory and exits with
# status 2: standard input not a terminal, and (in a pseudo-terminal made by
# script) TERM unset, TERM empty, TERM unknown to terminfo, and a terminal
# that cannot place its cursor; the line names what is wrong. Where script
# is missing or cannot open a pseudo-terminal, the cases on a terminal are
# skipped, with a line that says so, and the status is 77.
set -u
program=$(realpath "$1")
shift
name=$(basename "$program")
work=$(mktemp -d "${TMPDIR:-/tmp}/no-terminal-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0

out=$("$program" "$@" </dev/null 2>"$work.err")
rc=$?
err=$(cat "$work.err")
rm -f "$work.err"
if [[ $rc != 2 || -n $out || $(wc -l <<<"$err") != 1 || $err != "$name:"* ]]; then
  echo "stdin not a terminal: rc=$rc out='$out' err='$err'"
  fail=1
fi

skipped=0
if ! command -v script >/dev/null || ! script -qec true /dev/null </dev/null >/dev/null 2>&1; then
  echo "the cases on a terminal skipped: script cannot open a pseudo-terminal here"
  skipped=1
else
  command_line=$(printf '%q ' "$program" "$@")
  # Each setting, and what its line says.
  for setting in "env -u TERM:TERM is not set" "env TERM=:TERM is empty" "env TERM=no-such-terminal:no-such-terminal" \
    "env TERM=dumb:dumb"; do
    says=${setting#*:}
    setting=${setting%%:*}
    # script copies everything the program writes to the terminal.
    seen=$(script -qec "$setting $command_line; echo \"rc=\$?\"" /dev/null </dev/null | tr -d '\r')
    line=$(sed -n 1p <<<"$seen")
    if [[ $line != "$name:"*"$says"* || $(sed -n 2p <<<"$seen") != rc=2 || $(wc -l <<<"$seen") != 2 ]]; then
      echo "$setting: $(od -c <<<"$seen" | head -5)"
      fail=1
    fi
  done
fi

if [[ -n $(ls -A) ]]; then
  echo "left behind: $(ls -A)"
  fail=1
fi
if ((fail == 0 && skipped == 1)); then
  exit 77
fi
exit $fail
