# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# Cross-builds for 64-bit Windows with Debian's MinGW-w64 toolchain. The
# posix-thread variant is the one whose runtime has std::thread and
# std::mutex, which Qt's own code needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KITWORK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KITWORK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KITWORK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KITWORK_MINGW_TRIPLE}-windres)

# Look for libraries and headers in the Windows sysroot only, and for build
# tools (moc, rcc, makensis) on the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${KITWORK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and try_run checks run the Windows binaries under Wine, started
# again when Wine fails to start one at all (scripts/wine_test.sh). The copy
# of this file kept beside a Qt build, for qt-cmake, has no scripts beside it.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine_test.sh)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine_test.sh)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()
