#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds Vestaran Kitwork and runs every test: the unit and GUI tests, the
# Debian package's checks (that it is built again bit for bit among them),
# every fuzz target for a short fixed time, then the whole suite again under
# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer. Warnings
# are errors here. Its builds are build/, build-fuzz/ and build-asan/;
# scripts/run.sh builds in build-run/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
bash scripts/setup.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    on_exit rm -rf "$XDG_RUNTIME_DIR"
fi

echo "== unit and GUI tests"
# build/ is also the build the Debian package is made from, configured as
# the README's rebuild recipe with the tests on; the rebuild check below
# builds the recipe itself elsewhere and compares the packages.
cmake -S . -B build "${package_recipe[@]}" -DKITWORK_TESTS=ON -DKITWORK_BENCH=ON -DKITWORK_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== accessibility, through the AT-SPI bus"
bash scripts/a11y_check.sh build

echo "== what a screen reader says, with Orca"
bash scripts/orca_check.sh build

echo "== Debian package"
bash scripts/package_check.sh build

echo "== Debian package, built again elsewhere: the same bytes"
bash scripts/rebuild_check.sh build "${package_recipe[@]}"

echo "== fuzz targets"
bash scripts/fuzz.sh "${KITWORK_FUZZ_SECONDS:-15}"

echo "== unit and GUI tests under AddressSanitizer and UBSan"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKITWORK_SANITIZE=ON -DKITWORK_BENCH=OFF \
    -DKITWORK_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"
