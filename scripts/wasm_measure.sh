#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Measures the browser build's site against Qt's bare five-tab window built
# the same way, after scripts/wasm.sh: bytes transferred gzipped, and the
# time from navigation to the first painted frame, cold and cached.
#   scripts/wasm_measure.sh [ROUNDS]   (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
source scripts/wasm_env.sh
build=build-wasm
[ -f "$build/build.ninja" ] || { echo "no browser build in $build: run scripts/wasm.sh first" >&2; exit 1; }
emsdk_stand_in
cmake --build "$build" --target bare_window_site -j"$(nproc)"
for site in "$build/site" "$build/bare-site"; do
    echo "$site: $(stat -c %s "$site"/*.wasm) bytes of WebAssembly, $(cat "$site"/*.gz | wc -c) bytes gzipped in all"
done
/usr/bin/python3 tests/browser/measure.py "$build/site" "$build/bare-site" "${1:-5}"
