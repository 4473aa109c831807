# The Windows build: 64-bit Windows programs made with Debian's mingw-w64
# cross compiler (its POSIX threads variant, which std::thread and the
# tests' GoogleTest need), linked statically so that they need no DLL
# beyond Windows' own, and run under Wine for the tests:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/cross/mingw-w64-x86_64.cmake
# Wine keeps its state (the "prefix", a Windows directory tree of its own)
# in the build directory, so that nothing of the tester's home is used or
# changed; scripts/wine.sh starts every program through it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The C and C++ run-time libraries and the threads library inside the
# program: no libstdc++-6.dll, libgcc_s_seh-1.dll or libwinpthread-1.dll
# beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine.sh)
