#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds every libFuzzer target (clang, AddressSanitizer, UBSan) and runs each
# for a fixed time, starting from its seed corpus in fuzz/corpus/<target>/.
#   scripts/fuzz.sh            # 15 seconds a target, as the test command does
#   scripts/fuzz.sh 600        # ten minutes a target
# New inputs go to a scratch copy of the corpus; a crash, sanitizer report,
# hang (10 s on one input) or foreign exception fails the run, prints the
# target's whole report and leaves the input in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
seconds="${1:-15}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKITWORK_FUZZ=ON -DKITWORK_SANITIZE=ON -DKITWORK_TESTS=OFF -DKITWORK_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets

artifacts=build-fuzz/artifacts
mkdir -p "$artifacts"
scratch=$(mktemp -d)
on_exit rm -rf "$scratch"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
for target in build-fuzz/fuzz/*_fuzz; do
    name=$(basename "$target")
    seeds="fuzz/corpus/$name"
    # Without its seeds a target would start from nothing and find little in
    # a short run, while the run still looked like a pass.
    if [ -z "$(ls -A "$seeds" 2>/dev/null)" ]; then
        echo "$name has no seed corpus in $seeds" >&2
        exit 1
    fi
    echo "fuzzing $name for ${seconds}s"
    mkdir -p "$scratch/$name"
    cp -r "$seeds/." "$scratch/$name/"
    report="$scratch/$name.log"
    rm -f "$artifacts/$name"-*
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name"- "$scratch/$name" >"$report" 2>&1; then
        cat "$report" >&2
        echo "$name found a fault; its input:" >&2
        ls "$artifacts/$name"-* >&2 2>/dev/null || echo "(no input written)" >&2
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$report" || true
done
echo "every fuzz target ran ${seconds}s without a finding"
