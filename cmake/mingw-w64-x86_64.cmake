# SPDX-License-Identifier: MIT
# Cross-builds the Windows program with mingw-w64 into a self-contained exe:
# only system DLLs imported. The program starts no threads, so either thread
# model would do; the -posix compilers are named outright (scripts/install-deps.sh
# installs them) so that the build does not depend on which one the system's
# x86_64-w64-mingw32-g++ alternative points to.
# Programs built here run under Wine through wine-run.sh, in a prefix of the
# build tree's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GRINMARK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GRINMARK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GRINMARK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GRINMARK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${GRINMARK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine-prefix)
