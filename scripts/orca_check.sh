#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Runs the real Orca screen reader over the built program and checks what it
# says against tests/a11y/orca_phrases.txt (tests/a11y/orca_check.py), on a
# display, D-Bus session and HOME of its own.
#   bash scripts/orca_check.sh [BUILD_DIR] [--transcript]     (default: build)
# KITWORK_ORCA_LOG=FILE keeps Orca's debug log there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
a11y_session_check orca_check.py "$@"
