#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Checks the Windows packages under Wine, on a virtual display: an earlier
# version installs silently, this version upgrades it to one installation
# with a Start-menu entry and an entry among the installed programs, the
# installed program opens its window with the Windows platform plugin, the
# portable zip's program does too where it is unpacked, and the uninstaller
# removes it all. Leaves screenshots of the window (at 100 % and 150 %
# display scaling) in the build folder.
# Usage: windows_install_check.sh BUILD_DIR SETUP_EXE ZIP
# (scripts/windows.sh runs it with the packages it has just made)
set -euo pipefail
if [ $# -ne 3 ]; then
    sed -n 's/^# Usage: /usage: /p' "$0" >&2
    exit 2
fi
build=$(realpath "$1") setup=$(realpath "$2") zip=$(realpath "$3")
source "$(dirname "$0")/steps.sh"
source "$(dirname "$0")/wine_env.sh"
unset WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR
wine_scratch
fail() {
    echo "install check: $*" >&2
    exit 1
}

# Large enough for the window at 150 % where it opens.
start_xvfb 1920x1080x24
wine_new_prefix "$kitwork_cache/wine-install"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vestaran Kitwork'
program_files=$(winepath -u 'C:\Program Files' 2>/dev/null)
install_dir="$program_files/Vestaran Kitwork"
registry_value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
entries_named_kitwork() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        grep -c 'DisplayName.*Vestaran Kitwork' || true
}

# Waits for a top-level window with the program's title, then saves a picture.
window_shown() {
    local picture=$1
    for _ in $(seq 100); do
        if xwininfo -root -tree 2>/dev/null | grep -q '"Vestaran Kitwork"'; then
            sleep 1 # let the first frame be painted
            local id
            id=$(xwininfo -root -tree | grep '"Vestaran Kitwork"' | head -n 1 | awk '{print $1}')
            import -window "$id" "$picture" 2>/dev/null || import -window root "$picture"
            return 0
        fi
        sleep 0.2
    done
    return 1
}
run_and_look() {
    local exe=$1 picture=$2
    wine "$exe" >/dev/null 2>&1 &
    local pid=$!
    window_shown "$picture" || fail "$exe showed no window"
    kill "$pid" 2>/dev/null || true
    wineserver --kill
    wait "$pid" 2>/dev/null || true
}

echo "install check: an earlier version, silently"
older="$work/older"
(cd "$build" && cpack -G NSIS -B "$older" -D CPACK_PACKAGE_VERSION=0.9.0 \
    -D CPACK_PACKAGE_FILE_NAME=kitwork-0.9.0-win64 >/dev/null)
wine "$older/kitwork-0.9.0-win64-setup.exe" /S
wineserver --wait
[ "$(registry_value DisplayVersion)" = "0.9.0" ] || fail "the earlier version is not among the installed programs"

echo "install check: this version over it"
wine "$setup" /S
wineserver --wait
version=$(basename "$setup" | sed 's/^kitwork-\(.*\)-win64-setup\.exe$/\1/')
[ "$(registry_value DisplayVersion)" = "$version" ] || fail "the upgrade did not register version $version"
[ "$(entries_named_kitwork)" = 1 ] || fail "the upgrade left more than one installation"
[ -f "$install_dir/kitwork.exe" ] || fail "no kitwork.exe in $install_dir"
[ -f "$install_dir/platforms/qwindows.dll" ] || fail "no Windows platform plugin in $install_dir"
[ -f "$install_dir/Uninstall.exe" ] || fail "no uninstaller in $install_dir"
registry_value DisplayIcon | grep -qi 'kitwork.exe' || fail "the installed programs list shows no icon"
find "$WINEPREFIX/drive_c" -ipath '*Start Menu*' -iname 'Vestaran Kitwork.lnk' | grep -q . ||
    fail "no Start-menu entry"

echo "install check: the installed program opens its window"
run_and_look "$install_dir/kitwork.exe" "$build/windows-window.png"
# 150 % display scaling, the common laptop setting.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver --wait
run_and_look "$install_dir/kitwork.exe" "$build/windows-window-150.png"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1

echo "install check: the portable zip runs where it is unpacked"
(cd "$work" && unzip -q "$zip")
portable=$(find "$work" -maxdepth 2 -name kitwork.exe -path '*-win64/*' | head -n 1)
[ -n "$portable" ] || fail "the zip holds no kitwork.exe in its folder"
run_and_look "$portable" "$work/portable.png"

echo "install check: the uninstaller removes it"
wine "$install_dir/Uninstall.exe" /S
wineserver --wait
for _ in $(seq 50); do [ -e "$install_dir/kitwork.exe" ] || break; sleep 0.2; done
[ ! -e "$install_dir/kitwork.exe" ] || fail "kitwork.exe is still installed"
[ -z "$(registry_value DisplayName)" ] || fail "the installed programs list still names the program"
! find "$WINEPREFIX/drive_c" -ipath '*Start Menu*' -iname 'Vestaran Kitwork.lnk' | grep -q . ||
    fail "the Start-menu entry is still there"
echo "install check: passed"
