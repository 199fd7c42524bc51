# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# Cross-builds for 64-bit ARM Linux (Debian arm64) with Debian's cross
# compiler against the arm64 libraries that multiarch installs beside the
# build machine's own (Qt under /usr/lib/aarch64-linux-gnu).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(KITWORK_CROSS_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${KITWORK_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${KITWORK_CROSS_TRIPLE}-g++)
# Packages are searched under lib/aarch64-linux-gnu, never under the build
# machine's lib/x86_64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE ${KITWORK_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# pkg-config, when a package is found through it, reads the arm64 files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${KITWORK_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig)

# Tests and try_run checks run the arm64 binaries under QEMU's user-mode
# emulation. The arm64 loader and C library are multiarch's own (Qt's
# packages bring them): /lib/ld-linux-aarch64.so.1 is found in the real root,
# so no -L is given. The cross compiler's copy under /usr/aarch64-linux-gnu is
# another build of the C library, and its loader must not be paired with
# multiarch's libc.so.6.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# The Debian package is for the processor built for, not the build machine's.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
