#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# The start-up benchmark on a real X server (Xvfb), the path a Linux user's
# start-up takes: window creation, mapping, the server's expose and the first
# frame sent to it. Usage: startup_xvfb.sh BUILD_DIR [benchmark arguments]
set -euo pipefail
build="${1:?usage: startup_xvfb.sh BUILD_DIR [benchmark arguments]}"
shift
exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
    "$build/bench/startup_bench" --benchmark_counters_tabular=true "$@"
