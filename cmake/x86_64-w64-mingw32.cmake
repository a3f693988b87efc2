# Cross build for 64-bit Windows with Debian's MinGW-w64, posix thread model
# (the win32 model has no std::thread or std::mutex); tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# TW_MINGW_DEPS: the folder of the libraries built for MinGW
# (scripts/mingw-deps.sh), searched beside the system's MinGW folder, with
# pkg-config reading only the .pc files of the two.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${TW_MINGW_DEPS})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TW_MINGW_DEPS)
set(ENV{PKG_CONFIG_LIBDIR} "${TW_MINGW_DEPS}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One .exe with no DLL beside it: the C++ runtime and winpthreads linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
# Test programs run under wine64 with a prefix of the build folder's own
# (scripts/wine-run.sh makes it on first use). This file is read again for
# the compiler checks, in folders of their own: they run nothing.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh
  ${CMAKE_BINARY_DIR}/wine)
