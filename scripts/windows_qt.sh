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
cache="${KITWORK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kitwork}"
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

# The licence texts that passing the Qt DLLs on requires: Qt's own and those
# of the third-party code compiled into the modules built here.
collect_licences() {
    local licences="$prefix/licenses"
    [ -f "$licences/.complete" ] && return
    rm -rf "$licences"
    mkdir -p "$licences/3rdparty"
    cp "$src/LICENSES/LGPL-3.0-only.txt" "$src/LICENSES/GPL-3.0-only.txt" "$licences/"
    local part
    for part in double-conversion easing freetype harfbuzz-ng icc libpng md4 md4c md5 pcre2 rfc6234 sha1 sha3 \
        blake2 tinycbor zlib; do
        [ -d "$src/src/3rdparty/$part" ] || continue
        mkdir -p "$licences/3rdparty/$part"
        find "$src/src/3rdparty/$part" -maxdepth 2 -type f \( -iname '*licen[cs]e*' -o -iname 'copying*' \
            -o -iname 'qt_attribution.json' -o -iname 'FTL.TXT' -o -iname 'GPLv2.TXT' \) \
            -exec cp {} "$licences/3rdparty/$part/" \;
    done
    touch "$licences/.complete"
}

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
if [ -f "$prefix/.complete" ]; then
    [ ! -d "$src" ] || collect_licences
    keep_toolchain
    echo "$prefix"
    exit 0
fi

# apt-get source needs a source entry for the suites the binaries came from;
# where there is none, one is added for as long as the download takes.
source_entry=
remove_source_entry() {
    [ -n "$source_entry" ] || return 0
    "${sudo_cmd[@]}" rm -f "$source_entry"
    source_entry=
    # Leaves apt's lists as they were before the entry.
    "${sudo_cmd[@]}" apt-get update -qq >/dev/null 2>&1 || true
}
# A Debian 12 container lists its sources in the deb822 form, many installed
# systems in the one-line form.
source_entries() {
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list
    fi
}

if [ ! -d "$src" ]; then
    mkdir -p "$cache/src"
    cd "$cache/src"
    if ! apt-get source --download-only "qt6-base=$package_version" >/dev/null 2>&1; then
        source_entry=/etc/apt/sources.list.d/kitwork-deb-src.list
        [ ! -f /etc/apt/sources.list.d/debian.sources ] || source_entry=${source_entry%.list}.sources
        trap remove_source_entry EXIT
        source_entries >"$cache/src/entries"
        step "Adding Debian's source entries to fetch qt6-base's source" \
            "${sudo_cmd[@]}" cp "$cache/src/entries" "$source_entry" >&2
        rm -f "$cache/src/entries"
        step "Updating the package lists" "${sudo_cmd[@]}" apt-get update >&2
        step "Fetching qt6-base $package_version's source" \
            apt-get source --download-only "qt6-base=$package_version" >&2
        remove_source_entry
    fi
    rm -rf "$src.tmp"
    # apt has already checked the files against Debian's signed index. The
    # file names carry the version without its epoch.
    step "Unpacking qt6-base's source" \
        dpkg-source --no-check -x "qt6-base_${package_version#*:}.dsc" "$src.tmp" >&2
    mv "$src.tmp" "$src"
    cd "$here"
fi

build="$cache/build/qt-$key"
log="$cache/qt-$key.log"
echo "Building Qt $qt_version for Windows into $prefix (log: $log); this takes a while" >&2
# A build that was cut short goes on where it stopped.
[ -f "$build/build.ninja" ] || rm -rf "$build"
mkdir -p "$build"
{
    [ -f "$build/build.ninja" ] || cmake -G Ninja -S "$src" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        "${qt_options[@]}"
    cmake --build "$build" --parallel "$jobs"
    cmake --install "$build"
} >>"$log" 2>&1 || {
    tail -n 60 "$log" >&2
    echo "Qt build failed; the whole log is $log" >&2
    exit 1
}
collect_licences
keep_toolchain
touch "$prefix/.complete"
rm -rf "$build"
echo "$prefix"
