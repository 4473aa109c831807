#!/usr/bin/env bash
# Without a usable terminal termdemo writes one line on standard error,
# nothing on standard output, draws nothing, and exits with status 2:
# standard input not a terminal, and (in a pseudo-terminal made by script)
# TERM unset, TERM unknown to terminfo, and a terminal that cannot place
# its cursor.
set -u
demo=$1
fail=0

err_file=$(mktemp "${TMPDIR:-/tmp}/termdemo-err-XXXXXX")
out=$("$demo" keys </dev/null 2>"$err_file")
rc=$?
err=$(cat "$err_file")
rm -f "$err_file"
if [[ $rc != 2 || -n $out || $(wc -l <<<"$err") != 1 || $err != termdemo:* ]]; then
  echo "stdin not a terminal: rc=$rc out='$out' err='$err'"
  fail=1
fi

if command -v script >/dev/null; then
  for setting in "env -u TERM" "env TERM=no-such-terminal" "env TERM=dumb"; do
    # script copies everything the program writes to the terminal.
    seen=$(script -qec "$setting $demo keys; echo \"rc=\$?\"" /dev/null </dev/null | tr -d '\r')
    if [[ $(sed -n 1p <<<"$seen") != termdemo:* || $(sed -n 2p <<<"$seen") != rc=2 || $(wc -l <<<"$seen") != 2 ]]; then
      echo "$setting: $(od -c <<<"$seen" | head -5)"
      fail=1
    fi
  done
fi
exit $fail
