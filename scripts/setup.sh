#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Installs what building and testing Vestaran Kitwork needs, from Debian's
# packages, when it is missing, with any further packages named as arguments
# (the Windows build's). Safe to run again: it installs nothing twice.
# Prints one line per step it takes; the package manager's own output only
# when a step fails.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libmpfr-dev libgmp-dev
    clang
    xvfb xauth fonts-liberation dpkg-dev file
    lintian appstream desktop-file-utils
    locales
    dbus-daemon dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
)
# The window test under a decimal comma runs in this locale.
test_locale=de_DE.UTF-8

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Runs one step quietly; on failure shows what it printed and stops.
step() {
    local what=$1
    shift
    echo "$what"
    if ! "$@" >"$log" 2>&1; then
        cat "$log" >&2
        echo "failed: $what" >&2
        exit 1
    fi
}

missing_of() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

install_missing() {
    local missing
    mapfile -t missing < <(missing_of "$@")
    ((${#missing[@]})) || return 0
    if [ -z "${updated:-}" ]; then
        step "Updating the package lists" "${sudo_cmd[@]}" apt-get update
        updated=1
    fi
    step "Installing: ${missing[*]}" "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}" "$@"

# libFuzzer and the sanitizers' runtime come in a package named after the
# clang that Debian's "clang" stands for (libclang-rt-14-dev on Debian 12).
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-$clang_major-dev"

if ! locale -a | grep -qix "${test_locale/UTF-8/utf8}"; then
    step "Generating the locale $test_locale" "${sudo_cmd[@]}" localedef -i "${test_locale%%.*}" -f UTF-8 "$test_locale"
fi
