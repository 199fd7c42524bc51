#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Works the built program through the accessibility bus as a screen reader
# does (tests/a11y/atspi_check.py), on a display and D-Bus session of its own:
# dbus-run-session gives the session bus, the check starts Xvfb and the AT-SPI
# bus launcher in it, then the program with Qt's AT-SPI bridge switched on.
#   bash scripts/a11y_check.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
program="${1:-build}/app/kitwork"
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
runtime="$(mktemp -d)"
on_exit 'rm -rf "$runtime"'
# The session's bus daemons chatter about fd limits on stderr; keep what fails.
XDG_RUNTIME_DIR="$runtime" dbus-run-session -- /usr/bin/python3 tests/a11y/atspi_check.py "$program" \
    2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon is running' -e 'X connection to' >&2)
