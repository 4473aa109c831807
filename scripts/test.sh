#!/usr/bin/env bash
# Builds and runs every test twice: a plain optimised build with g++, its
# programs linked statically as the benchmarks measure them, then a clang
# build under AddressSanitizer and UndefinedBehaviorSanitizer, in which the
# fuzz targets run with libFuzzer. A third build is a packager's: the
# programs alone, in Release, linked against the shared libraries, without
# the tests' dependencies and without pkg-config. The sources are checked
# first by clang-format, and by clang-tidy before the sanitizer build. Then
# the unit tests are built for four other architectures and run under
# qemu-user (scripts/cross_test.sh), where the cross compilers are installed;
# the Windows build, with mingw-w64, runs its tests under Wine
# (scripts/windows_test.sh); and last the Debian package is built as Debian
# builds it, every test run again in dh_auto_test with the package's own
# compiler flags (the tests' own package builds leave them out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=$(nproc)

# The sources keep one layout; a file that clang-format would change fails.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=g++ -DWARNINGS_AS_ERRORS=ON -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON
cmake --build build/release -j "$jobs"

# Release, as a packager builds: the optimiser's warnings (g++ 12's at -O3)
# are errors here, tests and benchmarks included.
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=g++ -DWARNINGS_AS_ERRORS=ON -DDROPFIX_STATIC=ON -DSKIMCFG_STATIC=ON
cmake --build build/plain -j "$jobs"
ctest --test-dir build/plain --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DSANITIZE=ON -DWARNINGS_AS_ERRORS=ON

# One brace style, and the checks that find faults the compiler does not
# (.clang-tidy says which, and why), on every source with this build's
# flags (a file it does not compile takes those of its neighbours). Only the
# diagnostics are shown, not the count of the system headers' warnings.
# The sources of Windows alone (those that include windows.h) are checked
# with the Windows build's flags, by scripts/windows_test.sh.
git grep -Lz '#include <windows.h>' -- '*.cpp' '*.c' | xargs -0 -n 2 -P "$jobs" clang-tidy --quiet -p build/sanitize 2>/dev/null
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

bash scripts/cross_test.sh
# The Windows build under Wine, which starts the programs of the plain build
# beside the Windows ones.
bash scripts/windows_test.sh
DEB_BUILD_OPTIONS="parallel=$jobs" bash scripts/package.sh build/deb >build/deb.log 2>&1 || {
  tail -n 60 build/deb.log
  exit 1
}
echo "Debian package: $(grep -E '^[0-9]+% tests passed' build/deb.log) (build/deb.log)"
