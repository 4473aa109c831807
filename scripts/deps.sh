#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only those
# that are missing, with one `apt-get update` before the first install.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-dev pkg-config git
  libgtest-dev libgmock-dev
  libncurses-dev ncurses-term libvterm-dev
  strace tmux
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [[ $(id -u) != 0 ]]; then
  sudo=(sudo)
fi
echo "installing: ${missing[*]}" >&2
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
