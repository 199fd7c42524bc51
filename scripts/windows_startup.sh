#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Times the Windows build's start-up under Wine against Qt's bare five-tab
# window built the same way, after scripts/windows.sh has built both probes.
# Each start is one whole Windows process, from its spawn to its exit at its
# window's first painted frame; the starts of the two alternate, and a
# wineserver kept running keeps Wine's own start-up out of the difference.
# Prints the median wall time and peak memory of each, and their ratios,
# offscreen and on the Windows platform plugin under Xvfb.
# Usage: windows_startup.sh [STARTS]   (default 31)
set -euo pipefail
cd "$(dirname "$0")/.."
starts=${1:-31}
build=build-win/bench/startup
source scripts/steps.sh
source scripts/wine_env.sh
qt=$(bash scripts/windows_qt.sh | tail -n 1)
wine_find_dlls "$qt"
export WINEPREFIX="$kitwork_cache/wine-tests"
[ -d "$WINEPREFIX" ] || wine_new_prefix "$WINEPREFIX"
wine_scratch

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

measure() {
    local label=$1
    wineserver --persistent
    wine "$build/bare_window_probe.exe" # warm the file cache and Wine's prefix
    for _ in $(seq "$starts"); do
        for probe in kitwork_probe bare_window_probe; do
            /usr/bin/time -f '%e %M' -o "$work/one" wine "$build/$probe.exe"
            read -r seconds kib <"$work/one"
            echo "$seconds" >>"$work/$label-$probe.time"
            echo "$kib" >>"$work/$label-$probe.memory"
        done
    done
    wineserver --kill
    local kt bt km bm
    kt=$(median <"$work/$label-kitwork_probe.time")
    bt=$(median <"$work/$label-bare_window_probe.time")
    km=$(median <"$work/$label-kitwork_probe.memory")
    bm=$(median <"$work/$label-bare_window_probe.memory")
    awk -v l="$label" -v kt="$kt" -v bt="$bt" -v km="$km" -v bm="$bm" -v n="$starts" 'BEGIN {
        printf "%-9s medians of %d starts: program %.0f ms, %.1f MiB; bare window %.0f ms, %.1f MiB; ratios %.2f (time), %.2f (memory)\n",
            l, n, kt * 1000, km / 1024, bt * 1000, bm / 1024, kt / bt, km / bm }'
}

WINEQT_QPA_PLATFORM=offscreen measure offscreen

start_xvfb 1280x1024x24
measure windows
