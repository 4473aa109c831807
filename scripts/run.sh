#!/usr/bin/env bash
# Installs what building needs and is missing, builds SKIMCFG linked
# statically (ninja shows its progress) and starts it in scratch/, a
# directory of its own that git ignores: the first run shows the built-in
# defaults, and a save lands in scratch/SKIM.CFG, never in the source tree
# (delete it to start over).
# Arguments go to SKIMCFG; its exit status is the script's.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh" build
build=$here/build/run
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSKIMCFG_STATIC=ON
cmake --build "$build" --target SKIMCFG
mkdir -p "$here/scratch"
cd "$here/scratch"
status=0
"$build/setup/SKIMCFG" "$@" || status=$?
if [[ -f SKIM.CFG ]]; then
  echo "SKIM.CFG: $here/scratch/SKIM.CFG" >&2
fi
exit "$status"
