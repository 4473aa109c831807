# A cross build for one of Debian's architectures, with Debian's cross
# compiler (g++-TRIPLET) and the target's libraries unpacked into a sysroot
# from the target's own packages (scripts/cross_sysroot.sh), so that nothing
# of the target is installed on the build machine. Its programs are linked
# statically and run under qemu-user with the sysroot as the target's root,
# where the C library finds its character set conversions:
#   cmake -S . -B b -DCMAKE_TOOLCHAIN_FILE=cmake/cross/toolchain.cmake -DCROSS_ARCH=s390x -DCROSS_SYSROOT=DIR
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CROSS_ARCH CROSS_SYSROOT)

# Debian's name of the architecture: the compiler's triplet, the multiarch
# directory of its libraries, qemu's name of the processor.
set(cross_s390x s390x-linux-gnu s390x-linux-gnu s390x)
set(cross_i386 i686-linux-gnu i386-linux-gnu i386)
set(cross_armhf arm-linux-gnueabihf arm-linux-gnueabihf arm)
set(cross_arm64 aarch64-linux-gnu aarch64-linux-gnu aarch64)
if(NOT DEFINED cross_${CROSS_ARCH})
  message(FATAL_ERROR "CROSS_ARCH must be one of s390x, i386, armhf, arm64 (it is '${CROSS_ARCH}')")
endif()
list(GET cross_${CROSS_ARCH} 0 triplet)
list(GET cross_${CROSS_ARCH} 1 multiarch)
list(GET cross_${CROSS_ARCH} 2 processor)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_LIBRARY_ARCHITECTURE ${multiarch})
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${processor} -L ${CROSS_SYSROOT})
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Headers and libraries of the target from the sysroot alone; programs
# (pkg-config, gzip) from the build machine.
set(CMAKE_FIND_ROOT_PATH ${CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${CROSS_SYSROOT}/usr/lib/${multiarch}/pkgconfig:${CROSS_SYSROOT}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CROSS_SYSROOT})
