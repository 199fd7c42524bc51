#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds Qt's base module for 64-bit Windows from Debian's own qt6-base source
# package, with only what Kitwork and its tests need, and installs it into a
# per-machine cache outside the checkout. A second run finds the finished
# build and only prints its prefix. Prints the prefix as its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/steps.sh"
cache=$kitwork_cache
jobs=$(nproc)

# One line per installed architecture (an arm64 cross-build adds one); they
# are the same version.
package_version=$(dpkg-query -W -f='${Version}\n' qt6-base-dev | head -n 1)
qt_version=$(sed 's/[+-].*//' <<<"$package_version")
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
key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$(x86_64-w64-mingw32-g++-posix -dumpfullversion)" |
    sha256sum | cut -c1-12)
prefix="$cache/qt-$qt_version-mingw64-$key"


# Qt's installed toolchain file (what qt-cmake uses) loads the toolchain file
# the build was configured with, by the path it had then. That path is in a
# clone, and CI's clones are gone once they have built the cache, so the cache
# keeps its own copy beside it and points there, for caches made before too.
keep_toolchain() {
    local qt_cmake_dir="$prefix/lib/cmake/Qt6"
    local ours="$here/cmake/mingw-w64-x86_64.cmake" kept="$qt_cmake_dir/mingw-w64-x86_64.cmake"
    cmp -s "$ours" "$kept" || cp "$ours" "$kept"
    # An absolute path that ends in the file's name becomes the copy's.
    sed -i 's|"[^"$]*/mingw-w64-x86_64\.cmake"|"${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake"|' \
        "$qt_cmake_dir/qt.toolchain.cmake"
}

src="$cache/src/qt6-base-$qt_version"
if [ -f "$prefix/.complete" ] || restore_toolchain "$prefix"; then
    [ ! -d "$src" ] || qt_licences "$src" "$prefix"
    keep_toolchain
    echo "$prefix"
    exit 0
fi

debian_source qt6-base "$package_version" "$src"
build="$cache/build/qt-$key"
step_log="$cache/qt-$key.log"
echo "Building Qt $qt_version for Windows into $prefix (log: $step_log); this takes a while" >&2
# A build that was cut short goes on where it stopped; each step stops the
# script when it fails, so nothing is built on a failed configure.
[ -f "$build/build.ninja" ] || rm -rf "$build"
mkdir -p "$build"
[ -f "$build/build.ninja" ] || step "Configuring Qt for Windows" cmake -G Ninja -S "$src" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    "${qt_options[@]}"
step "Building Qt for Windows" cmake --build "$build" --parallel "$jobs"
step "Installing Qt for Windows" cmake --install "$build"
qt_licences "$src" "$prefix"
keep_toolchain
touch "$prefix/.complete"
rm -rf "$build"
echo "$prefix"
