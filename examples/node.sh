#!/bin/sh
# node.sh: a node's script around a door that reads only the 1.11 layout
# of the drop file ExitInfo.BBS. The BBS writes ExitInfo.BBS (2.0/g) into
# the node's directory and runs this script; it converts the file to 1.11
# (Dropfix /Old, the original kept as Exit.BBS), runs the door under its
# DOS emulator, and merges what the door changed back (Dropfix /NEW), so
# that the BBS finds its own layout again.
#
# Copy it beside the node's other scripts and set the three settings below
# to your own (or give them in the environment). Its exit status is 0 when
# the door ran and the drop file is back in the 2.0/g layout; otherwise
# the code of the Dropfix run that stopped it (see "man Dropfix"), or 2
# where the drop file was missing or lost, and one line on standard error
# says what to look at.

# The node's directory: where the BBS writes ExitInfo.BBS.
NODE_DIR=${NODE_DIR:-/srv/bbs/node1}
# The door under its emulator, as a shell command line, the door's path as
# DOS sees it; with DOSBox, for one:
#   dosbox -c 'mount c /srv/bbs' -c 'C:\DOORS\OLDDOOR\OLDDOOR.EXE' -exit
DOOR=${DOOR:-'dosemu -dumb -quiet -E "C:\DOORS\OLDDOOR\OLDDOOR.EXE"'}
# Dropfix itself (the package installs it on the PATH).
DROPFIX=${DROPFIX:-Dropfix}

say() { echo "node.sh: $*" >&2; }

# Whether the node's directory holds Exit.BBS (in any letter case, as
# Dropfix finds it) with a whole 2.0/g record: 2363 bytes or more.
saved_record() {
  [ -n "$(find -L . -maxdepth 1 -iname exit.bbs -type f -size +2362c -print)" ]
}

cd "$NODE_DIR" || exit 2

# 1. The 2.0/g drop file to 1.11, the original kept as Exit.BBS.
"$DROPFIX" /Old
code=$?
case $code in
  0)
    # 0 also when there was no drop file at all ("ExitInfo.BBS Not Found!").
    if ! saved_record; then
      say "no ExitInfo.BBS in $NODE_DIR: the door is not run"
      exit 2
    fi
    ;;
  100)
    # ExitInfo.BBS is shorter than a 2.0/g record. After an earlier /Old
    # (this script run again after a crash) it is the 1.11 file already,
    # and Exit.BBS holds the record: go on. Otherwise it is no drop file.
    if ! saved_record; then
      say "ExitInfo.BBS is too short for a 2.0/g record and there is no Exit.BBS: the door is not run"
      exit 100
    fi
    ;;
  1)
    say "Exit.BBS could not be saved (a full disk, a read-only directory): nothing converted, the door is not run"
    exit 1
    ;;
  *)
    say "Dropfix /Old stopped with code $code: ExitInfo.BBS is as it was, the door is not run"
    exit "$code"
    ;;
esac

# 2. The door. Whatever it ends with, the drop file must go back to the BBS.
sh -c "$DOOR"
door_code=$?
[ "$door_code" -eq 0 ] || say "the door ended with code $door_code"

# Without Exit.BBS (erased meanwhile), /NEW would erase the 1.11 file too:
# stop, and leave the sysop what there is.
if ! saved_record; then
  say "Exit.BBS is gone: ExitInfo.BBS is left in the 1.11 layout, /NEW is not run"
  exit 2
fi

# 3. The 1.11 record the door may have changed, merged back into the 2.0/g
# record kept in Exit.BBS; Exit.BBS is erased once ExitInfo.BBS is whole.
"$DROPFIX" /NEW
code=$?
case $code in
  0)
    # 0 also when the 1.11 file did not belong to the saved record (its
    # match string differed): Dropfix then erases both files.
    if [ -z "$(find . -maxdepth 1 -iname exitinfo.bbs -print)" ]; then
      say "the 1.11 ExitInfo.BBS did not match Exit.BBS: Dropfix erased both, the BBS gets no drop file back"
      exit 2
    fi
    ;;
  80)
    say "ExitInfo.BBS holds another 2.0/g record than Exit.BBS: keep the one you want and erase the other"
    exit 80
    ;;
  *)
    say "Dropfix /NEW stopped with code $code: ExitInfo.BBS and Exit.BBS are as it left them; run it again once mended"
    exit "$code"
    ;;
esac
exit 0
