#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds Vestaran Kitwork and starts it. Its release build lives in
# build-run/, apart from the test command's build/, so that running one after
# the other does not rebuild everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --build-only
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DKITWORK_TESTS=OFF -DKITWORK_BENCH=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target kitwork
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'MSG'
Built build-run/app/kitwork, but there is no display to show its window on.
Start it from a desktop session, or under a virtual display:
    xvfb-run -a build-run/app/kitwork
MSG
    exit 1
fi
exec build-run/app/kitwork
