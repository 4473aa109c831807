#!/usr/bin/env bash
# The Windows build (cmake/cross/mingw-w64-x86_64.cmake): SKIMCFG.exe,
# Dropfix.exe and the unit tests that need no POSIX terminal, built with
# mingw-w64 into build/windows and run under Wine, each test a program of
# its own as ctest starts it. The end-to-end tests of the two programs under
# Wine run from the Linux build (build/plain), which this script needs
# first. Skipped, with a line that says so, where mingw-w64 or Wine is
# missing.
set -euo pipefail
cd "$(dirname "$0")/.."

for program in x86_64-w64-mingw32-g++-posix wine wineserver; do
  if ! command -v "$program" >/dev/null; then
    echo "windows tests: skipped, $program is not installed; bash scripts/deps.sh installs it"
    exit 0
  fi
done

jobs=$(nproc)
export WINEPREFIX=$PWD/build/windows/wine-prefix WINEDEBUG=-all
mkdir -p build/windows
# The server stays up while the tests run, so that each program starts in a
# few milliseconds, and is stopped at the end. Wine's own services are
# started once, here, with no output: started by the first program of a
# test they would keep that test's output open, and ctest would wait for
# it for ever. The first start also makes the prefix (about 20 s).
wineserver -p </dev/null >/dev/null 2>&1 || true  # one already running serves as well
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
scripts/wine.sh wineboot -i </dev/null >/dev/null 2>&1

# -O2, as the cross builds have it: g++ 12 at -O3 warns, wrongly, of an
# overlapping copy inside the Windows headers' wmemcpy.
cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/cross/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DWARNINGS_AS_ERRORS=ON
cmake --build build/windows -j "$jobs"

# clang-tidy over the sources of Windows alone (those that include
# windows.h; the Linux build's run checks the rest), with the Windows
# build's flags: Windows' target, and mingw-w64's C++ and Windows headers
# in place of the build machine's (GCC's own intrinsics headers left out,
# since clang has its own).
tidy_args=(--extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-nostdinc++)
while read -r dir; do
  tidy_args+=("--extra-arg=-isystem$dir")
done < <(x86_64-w64-mingw32-g++-posix -E -x c++ -v - </dev/null 2>&1 |
  sed -n '/#include <...> search starts here/,/End of search/p' | grep -E '^ /.*(/c\+\+|mingw32/include$)')
git grep -lz '#include <windows.h>' -- '*.cpp' |
  xargs -0 -n 2 -P "$jobs" clang-tidy --quiet -p build/windows "${tidy_args[@]}" 2>/dev/null
# No standard input: a program under Wine that finds a terminal there waits
# for it.
ctest --test-dir build/windows --output-on-failure -j "$jobs" </dev/null

# End to end, from the Linux build: Dropfix.exe through the Linux state
# table (its terminal's tests left out: the Windows console is no terminal,
# and its plain help's line of 0xC4 is code page 437, not UTF-8 or ASCII),
# beside the Linux program and another Windows program holding a file open;
# SKIMCFG.exe and Dropfix.exe on Wine's console in tmux.
if [[ ! -x build/plain/tests/dropfix_windows_e2e_tests || ! -x build/plain/setup/SKIMCFG ]]; then
  echo "windows end-to-end tests: skipped, the Linux build (build/plain) is not there; bash scripts/test.sh makes it"
  exit 0
fi
build/plain/tests/dropfix_windows_e2e_tests --gtest_brief=1 \
  --gtest_filter='-HelpScreen.*:DropfixCase.AnUnknownTerminalOfAKnownFamilyGetsItsColours:Dropfix/Colours.*' </dev/null
bash tests/windows_console_e2e.sh build/plain/setup/SKIMCFG build/windows

# The sysop's archive, and what it holds.
bash scripts/package-windows.sh
bash tests/windows_package_test.sh build/windows-package/skimmer-*-win64.zip
