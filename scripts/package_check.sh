#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds the Debian package from build/ and checks it: the program, its
# desktop entry and icon are in it, it declares what it needs, and the
# program in it starts and keeps running until it is stopped.
set -euo pipefail
cd "$(dirname "$0")/../build"
rm -f kitwork_*.deb
cpack >/dev/null
deb=$(ls kitwork_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/kitwork ./usr/share/applications/kitwork.desktop \
    ./usr/share/icons/hicolor/scalable/apps/kitwork.svg; do
    grep -q " $path\$" <<<"$contents" || { echo "$deb lacks $path"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "$deb does not depend on Qt Widgets"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/kitwork" || status=$?
if [ "$status" -ne 124 ]; then
    echo "the packaged program ended on its own (status $status) instead of running"
    exit 1
fi
echo "package $deb: contents, dependencies and start-up checked"
