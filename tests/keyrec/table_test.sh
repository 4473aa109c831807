#!/usr/bin/env bash
# Writes the decoder's table test of the recorded emulators,
# textwin/terminal/input/recorded_keys_test.cpp, from the recordings in
# recorded/ (one a line below: file, name), each row as keyrec_replay
# --table prints it with what it decodes to now. Run it after a recording
# was added or made again, then read the rows that changed: a row is the
# source of truth only once someone has said that its keys are right.
#
#   bash tests/keyrec/table_test.sh build/plain/tests/keyrec_replay
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
replay=$1
out=$here/../../textwin/terminal/input/recorded_keys_test.cpp
emulators=(
  "pterm pterm" "alacritty alacritty" "terminology terminology" "zutty zutty" "qterminal qterminal"
  "eterm Eterm" "cool-retro-term cool-retro-term" "xterm xterm" "urxvt rxvt-unicode"
  "xfce4-terminal xfce4-terminal" "konsole Konsole" "kitty kitty" "mlterm mlterm" "st st"
)

field() { sed -n "s/^# $2=//p" "$1"; }
c_string() {  # hex bytes as a C string
  local s="" prev_hex=0 b
  for b in $1; do
    local c=$((16#$b))
    if ((c >= 0x20 && c < 0x7f && c != 0x22 && c != 0x5c)); then
      local ch
      ch=$(printf "\\x$b")
      [[ $prev_hex == 1 && $ch == [0-9a-fA-F] ]] && s+='" "'
      s+=$ch
      prev_hex=0
    else
      s+="\\x$b"
      prev_hex=1
    fi
  done
  printf '"%s"' "$s"
}
# Why a row gives none of its presses' codes: the emulator sends what
# another key sends, or nothing a PC key stands for.
note() {
  case $1 in
    '"\x1b\x1b"'*) echo "two Esc, as if typed" ;;
    '"\x00"'*) echo "NUL, Ctrl-@'s code" ;;
    '"\x08"'*) echo "^H, Ctrl-Backspace where the erase character is ^?" ;;
    '"\x89"'*) echo "Alt as the eighth bit, no character" ;;
    '"\x1b\x0d"'*) echo "Alt-Enter's bytes" ;;
    '"\x1b[106;5u"'*) echo "told from Ctrl-Enter: Ctrl-J's own code" ;;
    '"\x1b[200~'*) echo "Shift-Insert pastes (nothing, here): no keys" ;;
    *) echo "what the main keyboard sends" ;;
  esac
}

{
  cat "$here/recorded_keys_test_head.in"
  idents=()
  for entry in "${emulators[@]}"; do
    read -r file name <<<"$entry"
    rec=$here/recorded/$file.txt
    ident=k$(sed -E 's/(^|-)([a-z])/\U\2/g; s/[^A-Za-z]//g' <<<"$file")
    idents+=("&$ident")
    erase='\x7f'
    [[ $(field "$rec" erase) == '^H' ]] && erase='\x08'
    echo
    echo "// $(field "$rec" emulator | sed 's/,.*//'), TERM=$(field "$rec" TERM)."
    printf 'const Recorded %s = {"%s", "%s", '"'"'%s'"'"', %s, {\n' "$ident" "$name" "$(field "$rec" TERM)" "$erase" \
      "$(c_string "$(field "$rec" replies)")"
    "$replay" --table "$rec" | while IFS= read -r row; do
      if [[ $row == *'  [WRONG]' ]]; then
        row=${row%  \[WRONG\]}
        row+="; $(note "$(sed -E 's/^ *\{//; s/"s,/",/' <<<"$row")")"
      fi
      echo "$row"
    done
    echo "}};"
  done
  printf '\nconst Recorded* const kEmulators[] = {'
  printf '%s, ' "${idents[@]}"
  printf '};\n// clang-format on\n\n'
  cat "$here/recorded_keys_test_tail.in"
} >"$out"
clang-format -i "$out"
echo "wrote $out" >&2
