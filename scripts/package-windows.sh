#!/usr/bin/env bash
# package-windows.sh [ZIP]: the sysop's archive for 64-bit Windows,
# build/windows-package/skimmer-VERSION-win64.zip unless ZIP is given:
# SKIMCFG.exe and Dropfix.exe (the Windows build without its tests, in
# Release, stripped), README.txt (packaging/windows/README.txt),
# LICENSE.txt and NODE.BAT (a node's batch file around a 1.11 door), the
# text files with CR LF line ends as Windows' editors and type want them.
# Checks on the way that the programs need no DLL beyond Windows' own, and
# leaves the same bytes for the same sources (the files' times are the
# last commit's, the archive holds no owners or extra fields).
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(sed -n 's/^project(skimmer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
build=build/windows-package
zip_path=${1:-$build/skimmer-$version-win64.zip}
jobs=$(nproc)

# Linked statically (as the toolchain file has it, which this setting
# replaces), stripped, and without the time of the link in the headers.
cmake -S . -B "$build/programs" -G Ninja --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/cross/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DWARNINGS_AS_ERRORS=ON -DBUILD_TESTING=OFF \
  -DCMAKE_EXE_LINKER_FLAGS="-static -s -Wl,--no-insert-timestamp" >/dev/null
cmake --build "$build/programs" -j "$jobs" --target SKIMCFG Dropfix >/dev/null

# Windows' own: the system's DLLs that every Windows has, the C run-time
# (msvcrt.dll) among them; nothing of the compiler's (libstdc++, libgcc,
# libwinpthread).
windows_own='^(KERNEL32|USER32|ADVAPI32|msvcrt)\.dll$'
tree=$build/tree
rm -rf "$tree"
mkdir -p "$tree"
for program in setup/SKIMCFG dropfix/Dropfix; do
  exe=$build/programs/$program.exe
  while read -r dll; do
    if ! grep -qiE "$windows_own" <<<"$dll"; then
      echo "package-windows: $(basename "$exe") needs $dll, which Windows does not have" >&2
      exit 1
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  cp "$exe" "$tree/"
done
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
crlf packaging/windows/README.txt "$tree/README.txt"
crlf LICENSE "$tree/LICENSE.txt"
crlf packaging/windows/NODE.BAT "$tree/NODE.BAT"

epoch=$(git log -1 --format=%ct 2>/dev/null || echo 0)
touch -d "@$epoch" "$tree"/*
mkdir -p "$(dirname "$zip_path")"
rm -f "$zip_path"
(cd "$tree" && TZ=UTC zip -q -X -D "$OLDPWD/$zip_path" SKIMCFG.exe Dropfix.exe README.txt LICENSE.txt NODE.BAT)
echo "package-windows: $zip_path"
