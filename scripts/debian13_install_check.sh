#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Run by scripts/debian13.sh as root inside a clean minimal Debian 13 root:
# installs the package as a user would, with apt and nothing else, starts
# the program on a virtual display and waits for its window, then purges the
# package and checks that none of its files and no package it pulled in is
# left.
#   bash debian13_install_check.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
export DEBIAN_FRONTEND=noninteractive
apt_get() { apt-get -q -y -o Acquire::Retries=3 "$@"; }
quiet() {
    local output
    output=$("$@" 2>&1) || { printf '%s\n' "$output"; echo "failed: $*" >&2; return 1; }
}

echo "installing $(basename "$deb") with apt"
quiet apt_get update
# Debian's installer gives every system an init; the minimal root has none,
# and apt never removes one once something has pulled it in (systemd-sysv is
# protected), so it is there first, as on a user's machine.
quiet apt_get install --no-install-recommends systemd-sysv
dpkg-query -W -f='${Package}\n' | sort >/tmp/before
quiet apt_get install "$deb"
version=$(dpkg-query -W -f='${Version}' kitwork)
echo "installed kitwork $version"
[ "$version" = "$(dpkg-deb -f "$deb" Version)" ] || { echo "apt installed $version, not the package given"; exit 1; }
mapfile -t files < <(dpkg -L kitwork | while read -r f; do [ -d "$f" ] || echo "$f"; done)

# The display, and a way to see the window, come after the package, so that
# the package's own dependencies were all it had to open one.
quiet apt_get install --no-install-recommends xvfb xauth xdotool
echo "starting kitwork under Xvfb"
export HOME=/root XDG_RUNTIME_DIR=/tmp/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    kitwork & program=$!
    # The window is found by its title, shown once the program has started.
    if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Vestaran Kitwork$"); then
        echo "no Kitwork window appeared within 30 s"
        kill "$program" 2>/dev/null || true
        exit 1
    fi
    echo "its window is shown: $(xdotool getwindowname "$window") ($(xdotool getwindowgeometry "$window" | tr -s "\n " " "))"
    kill -0 "$program" || { echo "the program ended after showing its window"; exit 1; }
    kill "$program"
    wait "$program" || true
'

# The display tools go first, so that only kitwork holds what it pulled in.
quiet apt_get remove --purge xvfb xauth xdotool
echo "removing kitwork with apt-get remove --purge"
quiet apt_get remove --purge kitwork
# What came with it only as recommended or suggested goes too: apt would
# otherwise keep what the base system recommends or suggests (libidn2-0,
# libp11-kit0) once something has brought it.
quiet apt_get autoremove --purge -o APT::AutoRemove::RecommendsImportant=false \
    -o APT::AutoRemove::SuggestsImportant=false
left=0
if dpkg-query -W -f='${Status}' kitwork 2>/dev/null | grep -q installed; then
    echo "kitwork is still installed"
    left=1
fi
for f in "${files[@]}"; do
    [ ! -e "$f" ] || { echo "left behind: $f"; left=1; }
done
# The root has again the packages it had before, no more.
dpkg-query -W -f='${Package}\n' | sort >/tmp/after
extra=$(comm -13 /tmp/before /tmp/after)
if [ -n "$extra" ]; then
    echo "left installed after the purge (and what holds each):"
    for p in $extra; do
        echo "$p ($(apt-mark showauto "$p" | grep -q . && echo auto || echo manual)):" \
            $(apt-cache rdepends --installed --no-suggests --no-enhances "$p" | sed -n 's/^ *|\? *//p' | sed 1d)
    done
    left=1
fi
((left == 0)) || exit 1
echo "kitwork $version installed, showed its window and was purged, leaving nothing behind"
