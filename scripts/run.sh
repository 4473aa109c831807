#!/usr/bin/env bash
# Installs what is missing, builds, and starts SKIMCFG in the current
# directory (with no SKIM.CFG it runs on its built-in defaults).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build/plain" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build "$here/build/plain" -j "$(nproc)" >/dev/null
if [[ -x $here/build/plain/setup/SKIMCFG ]]; then
  exec "$here/build/plain/setup/SKIMCFG" "$@"
fi
# SKIMCFG's screen is not built yet; show the converter's help instead.
exec "$here/build/plain/dropfix/Dropfix" /?
