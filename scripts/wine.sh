#!/usr/bin/env bash
# wine.sh PROGRAM.exe [ARGUMENTS...]: runs a Windows program of the Windows
# build under Wine, with the build's own Wine prefix (WINEPREFIX, else
# build/windows/wine-prefix beside this script) and Wine's own messages off.
# Standard input, output and error and the exit code are the program's.
# The first run makes the prefix (about 20 s); scripts/windows_test.sh makes
# it before anything runs in parallel, since two first runs at once race.
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/windows/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
# Wine's own dialogs and its browser for Windows' help: none of them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec wine "$@"
