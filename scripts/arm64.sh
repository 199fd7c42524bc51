#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds Vestaran Kitwork for 64-bit ARM (Debian arm64) on an amd64 Debian
# machine and proves it there: cross-builds the program and its tests against
# Debian's arm64 packages, runs every unit and window test under QEMU's
# user-mode emulation, and makes and checks the arm64 Debian package. Ends
# with the package's path and the time each step took.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
build="$root/build-arm64"

source scripts/steps.sh
stage_prefix="arm64: "

stage "tools"
# The arm64 libraries are Debian's own, installed beside the build machine's
# through multiarch; the build tools (moc, uic, rcc) stay the build machine's.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "Adding the arm64 architecture to the package manager"
    as_root dpkg --add-architecture arm64
    # setup.sh reads the package lists again before it installs what is
    # missing, which now includes the arm64 packages.
fi
bash scripts/setup.sh g++-aarch64-linux-gnu qemu-user googletest ninja-build \
    qt6-base-dev:arm64 qt6-base-private-dev:arm64 libgl-dev:arm64 libmpfr-dev:arm64

stage "build"
# The package's build: the README's rebuild recipe for arm64, with the tests.
cmake -G Ninja -S . -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${package_recipe[@]}" -DKITWORK_TESTS=ON -DKITWORK_BENCH=OFF -DKITWORK_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"

stage "tests under QEMU"
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    on_exit rm -rf "$XDG_RUNTIME_DIR"
fi
# Emulated, a test takes several times as long as it would on the machine.
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600

stage "package"
bash scripts/package_check.sh "$build"
# Packed again only, not built again: the compiler's part is the amd64
# check's, with the same flags.
bash scripts/rebuild_check.sh --pack-only "$build"

stage ""
stage_times
echo "arm64 package: $(ls "$build"/kitwork_*_arm64.deb)"
