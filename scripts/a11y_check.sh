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
a11y_session_check atspi_check.py "${1:-build}"
