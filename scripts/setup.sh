#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Installs what building and testing Vestaran Kitwork needs, from Debian's
# packages, when it is missing, with any further packages named as arguments
# (the Windows build's). Safe to run again: it installs nothing twice.
# Prints one line per step it takes; the package manager's own output only
# when a step fails.
#   bash scripts/setup.sh [PACKAGE...]
#   bash scripts/setup.sh --build-only   # only what building and running need
set -euo pipefail
source "$(dirname "$0")/steps.sh"

# Qt's private headers: the accessibility layer (app/access/accessible_events.cpp)
# hands events to Qt's platform bridge itself and switches it on where no
# screen reader does.
build_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
    libmpfr-dev libgmp-dev
)
# The C library's headers at Debian's newest, as a build for another
# architecture must have them (the arm64 libraries come only in the newest
# version, and one version serves every architecture): a program built
# before such an upgrade would differ from the same source built after it.
install_newest libc6-dev
if [ "${1:-}" = --build-only ]; then
    install_missing "${build_packages[@]}"
    exit 0
fi

# What the tests, the checks and the packages need beside.
packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang
    xvfb xauth fonts-liberation dpkg-dev file
    lintian appstream desktop-file-utils
    strip-nondeterminism ccache diffoscope-minimal python3-debian xxd unzip
    locales
    dbus-daemon dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins espeak-ng
    openbox xdotool xclip
)
# The window test under a decimal comma runs in this locale.
test_locale=de_DE.UTF-8

install_missing "${build_packages[@]}" "${packages[@]}" "$@"

# libFuzzer and the sanitizers' runtime come in a package named after the
# clang that Debian's "clang" stands for (libclang-rt-14-dev on Debian 12).
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-$clang_major-dev"

if ! locale -a | grep -qix "${test_locale/UTF-8/utf8}"; then
    step "Generating the locale $test_locale" as_root localedef -i "${test_locale%%.*}" -f UTF-8 "$test_locale"
fi
