# Build for WebAssembly with Debian's emscripten (3.1.6). Programs run with
# their main in a worker (-sPROXY_TO_PTHREAD), so that the page's thread
# never blocks on getch, delay or a wait; every object is built with threads
# (shared memory) and C++ exceptions (ExitThread unwinds). Static data starts
# at 64 K (-sGLOBAL_BASE): the addresses of string literals below it would
# read as resource numbers (MAKEINTRESOURCE) to RegisterClassExA and the like.
#
# FreeType, libpng, zlib, libjpeg, giflib and GoogleTest for wasm come from
# scripts/web-deps.sh, which installs them into TW_WEB_DEPS (the folder it
# prints). Tests run under node through scripts/web-node.sh (node 20 takes wasm
# threads without the flag emscripten's own file would give it).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/web-node.sh)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT TW_WEB_DEPS)
  if(DEFINED ENV{TW_WEB_DEPS})
    set(TW_WEB_DEPS $ENV{TW_WEB_DEPS})
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(TW_WEB_DEPS $ENV{XDG_CACHE_HOME}/tarnwick/web-deps)
  else()
    set(TW_WEB_DEPS $ENV{HOME}/.cache/tarnwick/web-deps)
  endif()
endif()
# Seen by the compiler checks too, which read this file again.
set(ENV{TW_WEB_DEPS} ${TW_WEB_DEPS})
list(APPEND CMAKE_FIND_ROOT_PATH ${TW_WEB_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${TW_WEB_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

set(CMAKE_C_FLAGS_INIT "-pthread -fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-pthread -fexceptions")
# (Growing memory that threads share slows its reads from JavaScript, which
# the library does not make: emcc's warning about it is left out.)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-pthread -fexceptions -sGLOBAL_BASE=65536 -sPROXY_TO_PTHREAD \
-sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -Wno-pthreads-mem-growth")

# emcc runs node at link time with modules of Debian's (acorn), which
# nodesource's node does not look for.
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
