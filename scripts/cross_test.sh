#!/usr/bin/env bash
# The unit tests, the recorded key presses through the decoder and
# Dropfix's state table on four of Debian's architectures: s390x
# (big-endian), i386 and armhf (32-bit) and arm64, each built with Debian's
# cross compiler into build/cross/ARCH and run under qemu-user.
# The target's libraries come from its own packages, unpacked by deps.sh
# into build/cross/sysroot/ARCH (cmake/cross/toolchain.cmake says how they
# are used). The four run at once, each with a share of the cores; each
# one's output goes to build/cross/ARCH.log, and its test summary is shown.
# Where a cross compiler or qemu is missing the whole step is skipped, with
# a line that says so.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's architecture, its cross compiler, qemu's program for it.
targets=(
  "s390x s390x-linux-gnu-g++ qemu-s390x"
  "i386 i686-linux-gnu-g++ qemu-i386"
  "armhf arm-linux-gnueabihf-g++ qemu-arm"
  "arm64 aarch64-linux-gnu-g++ qemu-aarch64"
)
for target in "${targets[@]}"; do
  read -r arch compiler emulator <<<"$target"
  for program in "$compiler" "$emulator"; do
    if ! command -v "$program" >/dev/null; then
      echo "cross tests: skipped, $program (for $arch) is not installed; bash scripts/deps.sh installs it"
      exit 0
    fi
  done
  if [[ ! -e build/cross/sysroot/$arch/.complete ]]; then
    echo "cross tests: no libraries of $arch in build/cross/sysroot/$arch; bash scripts/deps.sh unpacks them"
    exit 1
  fi
done

jobs=$(( ($(nproc) + ${#targets[@]} - 1) / ${#targets[@]} ))

# -O2, as Debian builds its packages: g++ 12 at -O3 warns, wrongly, of an
# overlapping copy inside std::string on s390x.
cross_test() {
  local arch=$1 build=build/cross/$1
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/cross/toolchain.cmake \
    -DCROSS_ARCH="$arch" -DCROSS_SYSROOT="$PWD/build/cross/sysroot/$arch" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DWARNINGS_AS_ERRORS=ON &&
    cmake --build "$build" -j "$jobs" &&
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

pids=()
for target in "${targets[@]}"; do
  read -r arch _ <<<"$target"
  cross_test "$arch" >"build/cross/$arch.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  read -r arch _ <<<"${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "cross tests, $arch: $(grep -E '^[0-9]+% tests passed' "build/cross/$arch.log")"
  else
    failed=1
    echo "cross tests, $arch: FAILED (build/cross/$arch.log):"
    tail -n 40 "build/cross/$arch.log"
  fi
done
exit $failed
