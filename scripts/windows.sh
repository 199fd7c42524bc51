#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds Vestaran Kitwork for 64-bit Windows on Debian and proves it there:
# builds (or reuses) Qt, GMP and MPFR for Windows, cross-builds the program
# and its tests, runs every test under Wine, makes the installer and the
# portable zip, checks that building them again elsewhere gives the same
# bytes, and that the installer installs, starts, upgrades and uninstalls
# under Wine. Ends with the paths of the two packages.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
build="$root/build-win"
source scripts/steps.sh
stage_prefix="windows: "

stage "tools"
# What the cross-build, its packages and Wine need, beside what the Linux
# build needs.
bash scripts/setup.sh g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    ninja-build nsis wine wine64 googletest x11-utils imagemagick unzip time m4 autoconf automake libtool

stage "Qt for Windows"
qt=$(bash scripts/windows_qt.sh | tail -n 1)
echo "Qt: $qt"

stage "GMP and MPFR for Windows"
mpfr=$(bash scripts/gmp_mpfr.sh windows | tail -n 1)
echo "GMP and MPFR: $mpfr"

stage "build"
# What makes this build the Windows one; the rebuild check configures its
# second build with the same.
target=(-G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
    -DCMAKE_PREFIX_PATH="$qt;$mpfr" -DCMAKE_FIND_ROOT_PATH="$qt;$mpfr"
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DCMAKE_BUILD_TYPE=Release)
cmake -S . -B "$build" "${target[@]}" -DKITWORK_TESTS=ON -DKITWORK_BENCH=OFF -DKITWORK_STARTUP_PROBES=ON >/dev/null
cmake --build "$build" -j"$jobs"

# Wine hands a Windows program no QT_* variable, but strips WINE from
# WINEQT_*.
source scripts/wine_env.sh
export WINEQT_QPA_PLATFORM=offscreen
# Offscreen, Qt for Windows finds fonts only in a folder it is given: the
# same Liberation faces the Linux tests use.
export WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\liberation'

stage "tests under Wine"
wine_new_prefix "$kitwork_cache/wine-tests"
wine_find_dlls "$qt"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300
wineserver --kill || true

stage "packages"
(cd "$build" && cpack -G "NSIS;ZIP" >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup="$build/kitwork-$version-win64-setup.exe"
zip="$build/kitwork-$version-win64.zip"
ls "$setup" "$zip" >/dev/null

stage "packages built again elsewhere"
bash scripts/rebuild_check.sh "$build" "${target[@]}"

stage "installer under Wine"
bash scripts/windows_install_check.sh "$build" "$setup" "$zip"

stage ""
stage_times
echo "Windows installer: $setup"
echo "Windows portable zip: $zip"
