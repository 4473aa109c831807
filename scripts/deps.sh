#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only those
# that are missing, with one `apt-get update` before the first install.
# `deps.sh build` stops at what building and running the programs needs.
set -euo pipefail

# The programs: a compiler, CMake, ncursesw; the terminfo entries of the
# terminals beyond the basic ones (tmux-256color, rxvt-unicode, kitty ...).
packages=(cmake ninja-build g++ libncurses-dev ncurses-term)
if [[ ${1:-} != build ]]; then
  packages+=(
    clang clang-format libclang-rt-dev pkg-config git
    libgtest-dev libgmock-dev libvterm-dev
    strace tmux groff-base
  )
fi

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
