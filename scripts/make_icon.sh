#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Remakes app/art/kitwork.ico, the Windows icon, and the browser page's app
# icons (app/art/web/: the sizes browsers ask of an installable page, and
# the one a phone's home screen takes) from the program's own SVG icon.
# The results are committed so that no build needs a host tool for them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
install_missing librsvg2-bin icoutils
work=$(mktemp -d)
on_exit rm -rf "$work"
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
mkdir -p app/art/web
for size in 180 192 512; do
    rsvg-convert -w "$size" -h "$size" app/art/kitwork.svg -o "app/art/web/kitwork-$size.png"
done
