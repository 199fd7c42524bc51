#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds Qt's base module for 64-bit Windows from Debian's own qt6-base source
# package, with only what Kitwork and its tests need, and installs it into a
# per-machine cache outside the checkout (qt_build in steps.sh). A second run
# finds the finished build and only prints its prefix. Prints the prefix as
# its last line; with --prefix, only the prefix it would build into.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/steps.sh"
# Everything left out is what the program never uses; what stays is what it
# and its checks rely on: Gui, Widgets, Test, accessibility (UI Automation),
# the windows and offscreen platform plugins, the Windows styles, PNG.
qt_options=(
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_sessionmanager=OFF
    # Debian's source leaves out the Wintab headers that tablet input needs.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_testlib=ON -DFEATURE_accessibility=ON -DFEATURE_png=ON
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
)
# Qt's installed toolchain file (what qt-cmake uses) loads the toolchain file
# the build was configured with, by the path it had then. That path is gone
# once the build is, so the cache keeps its own copy beside it and points
# there, for caches made before too.
qt_finish() {
    local qt_cmake_dir="$1/lib/cmake/Qt6"
    local ours="$here/cmake/mingw-w64-x86_64.cmake" kept="$qt_cmake_dir/mingw-w64-x86_64.cmake"
    cmp -s "$ours" "$kept" || cp "$ours" "$kept"
    # An absolute path that ends in the file's name becomes the copy's.
    sed -i 's|"[^"$]*/mingw-w64-x86_64\.cmake"|"${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake"|' \
        "$qt_cmake_dir/qt.toolchain.cmake"
}

compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
if [ "${1:-}" = --prefix ]; then
    qt_prefix mingw64 "$compiler"
    echo "$qt_prefix"
    exit 0
fi
qt_build mingw64 "$compiler" Windows \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
