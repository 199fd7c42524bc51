#!/usr/bin/env bash
# Builds Vestaran Kitwork with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKITWORK_TESTS=ON -DKITWORK_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ctest --test-dir build --output-on-failure -j"$jobs"
