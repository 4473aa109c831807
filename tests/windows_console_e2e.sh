#!/usr/bin/env bash
# windows_console_e2e.sh LINUX_SKIMCFG WINDOWS_BUILD: SKIMCFG.exe on Wine's
# console in a tmux pane of 80 x 25, beside the Linux SKIMCFG in another.
# Both read the same SKIM.CFG and must show the same screen, cell for cell
# (Wine's console draws the Windows program's console cells in the pane:
# code page 437's glyphs right, the colours the PC's); the same keys typed
# into both (Ctrl-Right and Ctrl-Left among them, which the console gives
# as scan codes 0x74 and 0x4B with the Ctrl state; F10, scan 0x44, saves)
# must leave the same SKIM.CFG, byte for byte, and the same exit status.
# Esc leaves the file untouched. Dropfix.exe's help screen shows on the
# console in green with its line of 0xC4 as box-drawing characters. Wine
# reads the pane's bytes and makes key events of them: Home and End, which
# tmux sends as sequences Wine's console does not know, are not used.
set -uo pipefail
linux_skimcfg=$(realpath "$1")
windows=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
wine=$here/scripts/wine.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/windows-console-e2e.XXXXXX")
socket=$work/tmux.sock
cleanup() {
  tmux -S "$socket" kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
check() {  # check WHAT COMMAND...: one line, and the count
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}

# A program in a pane of its own, in the environment the test means; its
# exit status is left in .rc once it ends.
start() {  # start NAME DIR COMMAND...
  local name=$1 dir=$2
  shift 2
  local command
  command=$(printf '%q ' "$@")
  tmux -S "$socket" new-session -d -s "$name" -x 80 -y 25 \
    "cd $(printf %q "$dir") && env -i PATH=/usr/bin:/bin HOME=$(printf %q "$HOME") TERM=tmux-256color LANG=C.UTF-8 $command; echo \$? > .rc; sleep 600"
}
screen() { tmux -S "$socket" capture-pane -p -t "$1"; }
# Waits until the pane shows the text (up to 60 s: Wine's first start).
wait_for() {  # wait_for NAME TEXT
  for _ in $(seq 600); do
    screen "$1" | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  echo "timed out waiting for '$2' in $1:"
  screen "$1"
  return 1
}
wait_end() {  # wait_end DIR
  for _ in $(seq 300); do
    [[ -s $1/.rc ]] && return 0
    sleep 0.1
  done
  echo "timed out waiting for the end in $1"
  return 1
}
keys() {  # keys NAME KEY...: one at a time, as a person types them
  local name=$1
  shift
  for key in "$@"; do
    tmux -S "$socket" send-keys -t "$name" "$key"
    sleep 0.05
  done
}

# The file to read back: the defaults saved by the Linux program, with two
# values of the sysop's own.
mkdir -p "$work/seed" "$work/linux" "$work/windows" "$work/esc" "$work/dropfix"
tmux -S "$socket" start-server
start seed "$work/seed" "$linux_skimcfg"
wait_for seed "F10 to save" || exit 1
keys seed F10
wait_end "$work/seed" || exit 1
sed -i 's/The Best BBS/Wine Test BBS/; s/SKIM\.LOG/WINETEST.LOG/' "$work/seed/SKIM.CFG"
for dir in linux windows esc; do
  cp "$work/seed/SKIM.CFG" "$work/$dir/SKIM.CFG"
done

start linux "$work/linux" "$linux_skimcfg"
start windows "$work/windows" "$wine" "$windows/setup/SKIMCFG.exe"
wait_for linux "F10 to save" || exit 1
wait_for windows "F10 to save" || exit 1
sleep 0.5
screen linux >"$work/linux.screen"
screen windows >"$work/windows.screen"
tmux -S "$socket" capture-pane -p -e -t linux >"$work/linux.colours"
tmux -S "$socket" capture-pane -p -e -t windows >"$work/windows.colours"
check "the form read back shows the file's values" grep -q "Wine Test BBS" "$work/windows.screen"
check "the box-drawing and shade glyphs are drawn" grep -q "┌.*\[ ESC to Abort or F10 to save \].*┐" "$work/windows.screen"
check "the light shade of the pattern" grep -q "░░░░" "$work/windows.screen"
check "the Windows screen is the Linux one, cell for cell" cmp -s "$work/linux.screen" "$work/windows.screen"
check "and colour for colour" cmp -s "$work/linux.colours" "$work/windows.colours"
[[ $failed == 0 ]] || diff "$work/linux.colours" "$work/windows.colours" | head -20

typed=(C-Right C-Right N e w C-Left C-Left X Tab BSpace BSpace Z Tab Tab Tab Right Right 9 BTab F10)
keys linux "${typed[@]}"
keys windows "${typed[@]}"
wait_end "$work/linux" && wait_end "$work/windows"
check "the same keys save the same SKIM.CFG, byte for byte" cmp "$work/linux/SKIM.CFG" "$work/windows/SKIM.CFG"
check "the same exit status" cmp -s "$work/linux/.rc" "$work/windows/.rc"
check "the file was changed by the keys" bash -c "! cmp -s '$work/seed/SKIM.CFG' '$work/windows/SKIM.CFG'"
check "its lines end in CR LF" grep -q $'\r$' "$work/windows/SKIM.CFG"

start esc "$work/esc" "$wine" "$windows/setup/SKIMCFG.exe"
wait_for esc "F10 to save" || exit 1
keys esc a b c Escape
wait_end "$work/esc"
check "Esc leaves SKIM.CFG untouched" cmp -s "$work/seed/SKIM.CFG" "$work/esc/SKIM.CFG"
check "Esc ends with status 0" grep -qx 0 "$work/esc/.rc"

start dropfix "$work/dropfix" "$wine" "$windows/dropfix/Dropfix.exe" '/?'
wait_end "$work/dropfix"
help=$(tmux -S "$socket" capture-pane -p -e -t dropfix)
check "the help screen's title" grep -qF "Bramble's Dropfix converter" <<<"$help"
check "its line of 0xC4 as box drawing" grep -q "     ───────────────────────────────────────────────────────────────" <<<"$help"
check "in green" grep -qF $'\e[32m' <<<"$help"
check "Dropfix.exe /? ends with status 0" grep -qx 0 "$work/dropfix/.rc"

echo "windows console: $passed passed, $failed failed"
[[ $failed == 0 ]]
