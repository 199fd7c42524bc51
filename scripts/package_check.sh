#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds the Debian package from a build folder and checks it: the program, its
# desktop entry, icon, software-centre entry, manual page, copyright and
# changelog are in it, Debian's package checker finds no error, no warning and
# no lack of hardening, the AppStream validator and the desktop-entry
# validator find nothing to report, it declares what it needs, and the program
# in it starts and keeps running until it is stopped.
#   bash scripts/package_check.sh [BUILD_DIR]   (default: the checkout's build/)
# An arm64 package's program runs under QEMU.
set -euo pipefail
source "$(dirname "$0")/steps.sh"
build=${1:-$(dirname "$0")/../build}
[ -f "$build/CPackConfig.cmake" ] || { echo "no configured build in $build: build it first" >&2; exit 1; }
cd "$build"
rm -f kitwork_*.deb
cpack >/dev/null
deb=$(ls kitwork_*.deb)
contents=$(dpkg-deb -c "$deb")
id=example.vestaran.Kitwork
for path in ./usr/bin/kitwork ./usr/share/applications/$id.desktop \
    ./usr/share/icons/hicolor/scalable/apps/kitwork.svg ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/man/man1/kitwork.1.gz ./usr/share/doc/kitwork/copyright ./usr/share/doc/kitwork/changelog.gz; do
    grep -q " $path\$" <<<"$contents" || { echo "$deb lacks $path"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "$deb does not depend on Qt Widgets"; exit 1; }
root=$(mktemp -d)
on_exit rm -rf "$root"
dpkg-deb -x "$deb" "$root"
# Lintian runs as root here only because the test command does; its checks
# need no privileges. Its information tags are shown too: Debian's hardening
# tags (hardening-no-bindnow and the like) are mostly of that level, and the
# program is to have none.
report=$(lintian -I --fail-on error,warning --allow-root --tag-display-limit 0 "$deb") ||
    { echo "$report"; exit 1; }
[ -z "$report" ] || echo "$report"
if grep -q ' hardening-' <<<"$report"; then
    echo "$deb's program lacks some of the hardening Debian gives its own"
    exit 1
fi
# The validator passes files with warnings; we want none. (AppStream 1.0,
# Debian 13's, indents its findings.)
validation=$(appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml") ||
    { echo "$validation"; exit 1; }
if grep -q '^ *[EW]:' <<<"$validation"; then
    echo "$validation"
    exit 1
fi
desktop-file-validate "$root/usr/share/applications/$id.desktop"
run=()
seconds=3
if [ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] && [ "$(dpkg --print-architecture)" != arm64 ]; then
    # Emulated, start-up takes several times as long.
    run=(qemu-aarch64)
    seconds=15
fi
status=0
QT_QPA_PLATFORM=offscreen timeout "$seconds" "${run[@]}" "$root/usr/bin/kitwork" || status=$?
if [ "$status" -ne 124 ]; then
    echo "the packaged program ended on its own (status $status) instead of running"
    exit 1
fi
echo "package $deb: contents, dependencies and start-up checked"
