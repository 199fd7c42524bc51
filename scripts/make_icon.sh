#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Remakes app/art/kitwork.ico, the Windows icon, from the program's own SVG icon.
# The result is committed so that the Windows build needs no host tool.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
install_missing librsvg2-bin icoutils
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
sizes=(16 24 32 48 64)
for size in "${sizes[@]}" 256; do
    rsvg-convert -w "$size" -h "$size" app/art/kitwork.svg -o "$work/$size.png"
done
small=()
for size in "${sizes[@]}"; do
    small+=("$work/$size.png")
done
# The large size is stored as PNG, the small ones as bitmaps, as Windows expects.
icotool -c -o app/art/kitwork.ico -r "$work/256.png" "${small[@]}"
