#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds Qt's base module for the browser (WebAssembly, with Debian's
# emscripten) from Debian's own qt6-base source package, static, with only
# what Kitwork needs, and installs it into the per-machine cache. A second
# run finds the finished build and only prints its prefix. Prints the prefix
# as its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/steps.sh"
source "$here/scripts/wasm_env.sh"

package_version=$(dpkg-query -W -f='${Version}\n' qt6-base-dev | head -n 1)
qt_version=$(sed 's/[+-].*//' <<<"$package_version")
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
key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$emscripten_version" | sha256sum | cut -c1-12)
prefix="$kitwork_cache/qt-$qt_version-wasm-$key"
src="$kitwork_cache/src/qt6-base-$qt_version"


if [ -f "$prefix/.complete" ] || restore_toolchain "$prefix"; then
    echo "$prefix"
    exit 0
fi
debian_source qt6-base "$package_version" "$src"
emsdk_stand_in

build="$kitwork_cache/build/qt-$key"
step_log="$kitwork_cache/qt-$key.log"
echo "Building Qt $qt_version for the browser into $prefix (log: $step_log); this takes 20 minutes or more" >&2
: >"$step_log"
# Configured afresh every time: a folder reconfigured in place keeps feature
# values from before, which has broken this build.
rm -rf "$build" "$prefix"
step "Configuring Qt for WebAssembly" cmake -G Ninja -S "$src" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    "${qt_options[@]}"
step "Building Qt for WebAssembly" cmake --build "$build" --parallel "$(nproc)"
step "Installing Qt for WebAssembly" cmake --install "$build"
qt_licences "$src" "$prefix"
touch "$prefix/.complete"
rm -rf "$build"
echo "$prefix"
