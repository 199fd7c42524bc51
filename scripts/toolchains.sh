#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Packs a toolchain folder of the per-machine cache into one archive, or
# restores it from one, so that a new machine starts from a copy of what the
# build scripts made instead of building it again.
#   scripts/toolchains.sh pack DIR [DEST]   # DEST/<folder>.tar.xz (DEST: the current folder)
#   scripts/toolchains.sh restore DIR       # from $KITWORK_TOOLCHAINS/<folder>.tar.xz
#   scripts/toolchains.sh list              # the cache's finished toolchains
# DIR is the folder's name in the cache, or its path.
set -euo pipefail
source "$(dirname "$0")/steps.sh"

folder() { case $1 in */*) echo "$1" ;; *) echo "$kitwork_cache/$1" ;; esac; }
case ${1:-} in
pack) pack_toolchain "$(folder "${2:?which folder}")" "${3:-$PWD}" ;;
restore)
    dir=$(folder "${2:?which folder}")
    restore_toolchain "$dir" || { echo "no archive of $(basename "$dir") in $kitwork_toolchains" >&2; exit 1; }
    echo "$dir"
    ;;
list) find "$kitwork_cache" -mindepth 2 -maxdepth 2 -name .complete -printf '%h\n' | sort ;;
*)
    sed -n 's/^#   //p' "$0" >&2
    exit 2
    ;;
esac
