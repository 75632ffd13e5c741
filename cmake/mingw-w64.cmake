# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, the posix thread
# model (std::thread and std::mutex need it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TARNVALE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARNVALE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARNVALE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TARNVALE_MINGW}-windres)
# Libraries and headers come from the MinGW sysroot and the prefixes named
# in CMAKE_FIND_ROOT_PATH (the cross-built Qt, GoogleTest); programs run
# during the build are the build machine's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TARNVALE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Tests and programs built here run under Wine.
find_program(TARNVALE_WINE NAMES wine64 wine)
if(TARNVALE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNVALE_WINE})
endif()
