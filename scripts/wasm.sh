#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds Vestaran Kitwork for the browser (WebAssembly) on Debian and proves
# it there: builds (or restores) Qt, GMP and MPFR for the browser, builds the
# program and its core tests, runs the tests under Node, lays out the site in
# build-wasm/site/ (a folder any static web host serves), and walks the
# program in headless Chromium as a keyboard user with a screen reader
# would; opens it as an app, offline and through an update, in Chromium and
# Firefox; then in windows of Chromium, Firefox and WebKitGTK (Safari's
# engine) with real X key events and the X clipboard, at a phone's size by
# touch, and heard with the real Orca in Chromium and Firefox. Ends with the
# time each step took.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build-wasm"
source scripts/steps.sh
stage_prefix="browser: "

stage "tools"
bash scripts/setup.sh emscripten binaryen brotli googletest ninja-build m4 autoconf automake libtool \
    fonttools chromium python3-websocket imagemagick xvfb xauth \
    firefox-esr webkit2gtk-driver openbox xdotool xclip
source scripts/wasm_env.sh

stage "Qt for the browser"
qt=$(bash scripts/wasm_qt.sh | tail -n 1)
echo "Qt: $qt"

stage "GMP and MPFR for the browser"
mpfr=$(bash scripts/gmp_mpfr.sh wasm | tail -n 1)
echo "GMP and MPFR: $mpfr"

stage "build"
emsdk_stand_in
cmake -G Ninja -S . -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$mpfr" -DCMAKE_FIND_ROOT_PATH="$qt;$mpfr" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DKITWORK_TESTS=ON -DKITWORK_BENCH=OFF -DKITWORK_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

stage "core tests under Node"
ctest --test-dir "$build" --output-on-failure --timeout 600

stage "the desktop's pictures"
# The browser must draw each page as the desktop does: the desktop's own
# pictures of them, from the test command's build when there is one.
native=build
if [ ! -f "$native/CMakeCache.txt" ]; then
    native="$build/desktop"
    cmake -S . -B "$native" -DKITWORK_TESTS=OFF -DKITWORK_BENCH=OFF >/dev/null
fi
cmake --build "$native" --target kitwork_screenshots -j"$(nproc)"
rm -rf "$build/desktop-pictures"
xvfb-run -a "$native/tools/kitwork_screenshots" "$build/desktop-pictures"

stage "the program in Chromium"
/usr/bin/python3 tests/browser/browser_walk.py "$build/site" "$build/desktop-pictures"

stage "the page as an app: installable, offline, updated whole"
# The next version, as a player's browser would meet it: the site built
# again with one of its files changed.
changed="$build/changed-source"
rm -rf "$changed"
mkdir -p "$changed/app"
cp -r web "$changed/"
cp -r app/art "$changed/app/"
cp LICENSE "$changed/"
echo 'window.kitworkChanged = true;' >> "$changed/web/kitwork_page.js"
cmake --build "$build" --target kitwork_site_update
/usr/bin/python3 tests/browser/offline_app.py "$build/site" "$build/site-update"

stage "a phone's screen, upright and on its side, by touch"
/usr/bin/python3 tests/browser/phone_walk.py "$build/site"

stage "real keys and the X clipboard in Chromium, Firefox and WebKit"
/usr/bin/python3 tests/browser/real_input.py "$build/site" chromium firefox webkit

stage "the real Orca in Chromium and Firefox"
orca_runtime="$(mktemp -d)"
on_exit rm -rf "$orca_runtime"
# The session's bus daemons chatter about fd limits on stderr; keep what fails.
XDG_RUNTIME_DIR="$orca_runtime" dbus-run-session -- /usr/bin/python3 tests/browser/orca_browser.py "$build/site" \
    chromium firefox 2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon is running' -e 'X connection to' >&2)

stage ""
stage_times
echo "Site: $build/site ($(du -sh "$build/site" | cut -f1); the module gzipped: $(stat -c %s "$build"/site/kitwork.*.wasm.gz) bytes)"
