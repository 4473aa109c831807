#!/usr/bin/env bash
# Records what a real terminal emulator sends for each key press of
# presses.txt, in the modes the terminal back end switches on: termdemo's
# key mode runs in the emulator under script(1), which logs every byte the
# emulator sends, and xdotool presses the keys through the X server's XTEST
# extension, as a keyboard would. By hand, on an X server of one's own
# (Xvfb :16 -screen 0 1280x1024x24):
#
#   DISPLAY=:16 bash tests/keyrec/record.sh OUT.txt pterm -e
#
# The emulator is started with its default settings as `COMMAND... PROGRAM`
# (the arguments after OUT.txt come before the program to run, as `-e` for
# most emulators, `-x` for xfce4-terminal, nothing for kitty). OUT.txt gets
# one line a press: the xdotool key, the key's name and the bytes sent in
# hex (empty when the emulator sent nothing). The Num Lock state starts off
# (as Xvfb starts) and ends off. Three lines come first: the emulator's
# TERM, its erase character (stty's ^? or ^H) and its answers to termdemo's
# queries, in hex; a line before them, `# emulator=NAME VERSION, ...`, is
# written by hand (the recorded-keys test is named by NAME, limits.txt
# gives its rows by it). KEYREC_SKIP names keys not to press
# (those an emulator takes for a window of its own that keeps the keys, or
# that make it crash): they are recorded as sending nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$1
shift
termdemo=${TERMDEMO:-$root/build/plain/tests/termdemo}
[[ -x $termdemo ]] || { echo "no $termdemo: build the tests first" >&2; exit 1; }
work=$(mktemp -d)
log=$work/input.log
: >"$log"
inner=$work/inner.sh
cat >"$inner" <<EOF
#!/bin/sh
{ echo "# TERM=\$TERM"; stty -a | sed -n 's/.*[; ]erase = \([^;]*\);.*/# erase=\1/p'; } >"$work/header"
exec script -q -f -I "$log" -O /dev/null -c "$termdemo keys"
EOF
chmod +x "$inner"

"$@" "$inner" >"$work/emulator.err" 2>&1 &
emulator=$!
trap 'kill "$emulator" 2>/dev/null || true; rm -rf "$work"' EXIT

# Up: termdemo has asked its queries and the answers are in the log after
# script(1)'s first line (Eterm answers none: five seconds then).
for _ in $(seq 50); do
  (($(sed 1d "$log" | wc -c) > 0)) && break
  sleep 0.1
done
sleep 1.5
# Without a window manager the emulator's window is a visible child of the
# root window, and nothing gives it the focus but this.
root_window=$(printf '%d' "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')")
window=$(xdotool search --onlyvisible --maxdepth 1 --name '' | grep -vx "$root_window" | tail -1)
xdotool windowfocus "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 5 5
sleep 0.5

size() { stat -c %s "$log"; }
numlock=off
press() {  # press KEY: the bytes the emulator sent for it, in hex
  local before
  before=$(size)
  # Some keys open a window of the emulator's own (VTE's help on F1): the
  # focus goes back to the emulator before every press.
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key "$1"
  sleep "${KEYREC_WAIT:-0.3}"
  # script(1) ends its log with a line of its own ("\nScript done ..."),
  # and the press that ends termdemo is followed by the answer to its last
  # query.
  tail -c +"$((before + 1))" "$log" | od -An -tx1 -v | tr -s ' \n' ' ' |
    sed -E 's/^ //; s/ $//; s/ *0a 53 63 72 69 70 74 20 64 6f 6e 65 .*//; s/ ?1b 5b 3f( 3[0-9b])* 63$//'
}

# What came before the first press: script(1)'s own first line, then the
# answers to the queries.
{
  cat "$work/header"
  printf '# replies=%s\n' "$(sed '1{/^Script started/d}' "$log" | od -An -tx1 -v | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')"
} >"$out"
skip=" ${KEYREC_SKIP:-} "
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  if [[ $line == numlock:* ]]; then
    want=${line#numlock:}
    if [[ $want != "$numlock" ]]; then
      printf '%s\t%s\t%s\n' Num_Lock "Num Lock $want" "$(press Num_Lock)" >>"$out"
      numlock=$want
    fi
    continue
  fi
  IFS=$'\t' read -r key name <<<"$line"
  if [[ $skip == *" $key "* ]]; then
    printf '%s\t%s\t\n' "$key" "$name" >>"$out"
    continue
  fi
  printf '%s\t%s\t%s\n' "$key" "$name" "$(press "$key")" >>"$out"
done <"$here/presses.txt"

# Esc twice ends termdemo's key mode.
xdotool key Escape
sleep 0.2
xdotool key Escape
sleep 1
echo "recorded $(wc -l <"$out") presses in $out" >&2
