#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds Qt's base module for the browser (WebAssembly, with Debian's
# emscripten) from Debian's own qt6-base source package, static, with only
# what Kitwork needs, and installs it into the per-machine cache (qt_build in
# steps.sh). A second run finds the finished build and only prints its
# prefix. Prints the prefix as its last line; with --prefix, only the prefix
# it would build into.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/steps.sh"
source "$here/scripts/wasm_env.sh"

# What stays is what the program relies on: Core, Gui, Widgets, the
# accessibility layer the page's screen-reader bridge listens to, PNG, and
# OpenGL ES 2, which Qt 6.4's browser platform draws with (WebGL).
# Everything else is left out, and the code is built for size.
qt_options=(
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DINPUT_opengl=es2 -DFEATURE_opengl=ON -DFEATURE_opengles2=ON -DFEATURE_vulkan=OFF
    -DFEATURE_thread=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_sessionmanager=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
    -DFEATURE_accessibility=ON -DFEATURE_png=ON -DFEATURE_optimize_size=ON
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
)
if [ "${1:-}" = --prefix ]; then
    qt_prefix wasm "$emscripten_version"
    echo "$qt_prefix"
    exit 0
fi
emsdk_stand_in
qt_build wasm "$emscripten_version" WebAssembly \
    -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
