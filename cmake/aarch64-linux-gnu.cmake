# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu; tests
# run under qemu-user (package qemu-user).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
# The libraries of the target: Debian's arm64 packages unpacked into
# <build>/sysroot by scripts/arm64.sh, beside the cross compiler's own C
# library. (This file is read again for the compiler checks, in folders
# without a sysroot: they keep what the build folder set.)
set(tw_sysroot ${CMAKE_BINARY_DIR}/sysroot)
if(EXISTS ${tw_sysroot})
  set(tw_libs ${tw_sysroot}/lib/aarch64-linux-gnu:${tw_sysroot}/usr/lib/aarch64-linux-gnu)
  list(APPEND CMAKE_FIND_ROOT_PATH ${tw_sysroot})
  set(ENV{PKG_CONFIG_SYSROOT_DIR} ${tw_sysroot})
  set(ENV{PKG_CONFIG_LIBDIR}
    ${tw_sysroot}/usr/lib/aarch64-linux-gnu/pkgconfig:${tw_sysroot}/usr/share/pkgconfig)
  # Headers of the target's own layout (jconfig.h).
  set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES ${tw_sysroot}/usr/include/aarch64-linux-gnu)
  set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${tw_sysroot}/usr/include/aarch64-linux-gnu)
  # The libraries' own dependencies are found there when linking and running.
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${tw_libs}")
  set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath-link,${tw_libs}")
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -E LD_LIBRARY_PATH=${tw_libs})
endif()
