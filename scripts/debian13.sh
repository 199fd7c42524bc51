#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Debian 13 ("trixie", Qt 6.8) as a second Linux target: inside a Debian 13
# root (scripts/debian13_root.sh) it runs the README's test command,
# scripts/test.sh, on a copy of the checkout, so everything it checks on
# Debian 12 is checked against Debian 13's Qt, Orca and lintian; then it
# installs the Debian 13 package that build made with apt in a clean minimal
# Debian 13 root, sees the program open its window under Xvfb, and removes
# the package again with nothing left behind.
# Its work is in build-deb13/: src/ the copy of the checkout, with its builds
# in it; log/ what each part printed.
#   bash scripts/debian13.sh
#   bash scripts/debian13.sh run COMMAND...   # COMMAND in the root, in the copy
# KITWORK_FUZZ_SECONDS is passed on to the test command. COMMAND runs in the
# copy (build-deb13/src/, /kitwork inside): what it writes there stays in
# the copy until the checkout is copied again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
source scripts/debian13_root.sh
stage_prefix="debian 13: "
checkout=$(pwd)
work="$checkout/build-deb13"
mkdir -p "$work/log"

[ "$(id -u)" -eq 0 ] || { echo "making and entering a root takes root: run this as root" >&2; exit 1; }

stage "root"
deb13_make_root

run_only=
if [ "${1:-}" = run ]; then
    (($# > 1)) || { sed -n 's/^#   bash /usage: bash /p' "$0" >&2; exit 2; }
    shift
    run_only=1
fi

stage "copying the checkout"
# The source as the checkout has it, committed or not; files that keep
# their time keep the copy's earlier builds valid. The copy is a git
# repository of its own, since the checks ask git which files are the
# source; its commit time is the checkout's, for the packages' file times.
src="$work/src"
mkdir -p "$src"
[ -d "$src/.git" ] || git -C "$src" init -q
(git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ ! -e "$file" ] || printf '%s\0' "$file"; done) >"$work/files"
tar --null -T "$work/files" -cf - | tar -xpf - -C "$src"
# What the checkout no longer has goes from the copy too.
(cd "$src" && git ls-files -z --others --exclude-standard) |
    LC_ALL=C comm -z -23 <(LC_ALL=C sort -z -) <(LC_ALL=C sort -z "$work/files") |
    (cd "$src" && xargs -0 -r rm -f)
epoch=$(git log -1 --format=%ct)

merged="$work/mnt"
# Runs COMMAND inside the root, as root, in the copy. Its builds go through
# a compiler cache kept on the machine, as the toolchains are: a build here
# compiles again only what changed since the leg last ran, which keeps the
# leg inside CI's time. The rebuild check keeps its second build apart, in
# a cache of its own.
in_root() {
    nice -n 10 chroot "$merged" /usr/bin/env -i HOME=/root \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        SOURCE_DATE_EPOCH="$epoch" ${KITWORK_FUZZ_SECONDS:+KITWORK_FUZZ_SECONDS="$KITWORK_FUZZ_SECONDS"} \
        CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache \
        CCACHE_DIR=/root/.cache/kitwork/ccache CCACHE_MAXSIZE=3G \
        bash -c 'cd /kitwork && "$@"' _ "$@"
}

deb13_unmount_all "$merged"
deb13_overlay "$deb13_dir/root" "$merged" "$work/scratch"
mkdir -p "$merged/kitwork"
mount --bind "$src" "$merged/kitwork"
# The cache the checks keep inside (the rebuild check's compiler cache)
# lasts from one run to the next, as on the machine itself.
mkdir -p "$kitwork_cache/debian13-cache" "$merged/root/.cache/kitwork"
mount --bind "$kitwork_cache/debian13-cache" "$merged/root/.cache/kitwork"
if [ -n "$run_only" ]; then
    stage ""
    in_root "$@"
    exit
fi

stage "test command inside Debian 13"
status=0
in_root bash scripts/test.sh 2>&1 | tee "$work/log/test.log" || status=$?
deb13_unmount_all "$merged"
((status == 0)) || { echo "the test command failed inside Debian 13 (its output: $work/log/test.log)" >&2; exit 1; }

stage "package in a clean Debian 13 root"
debs=("$src"/build/kitwork_*+deb13u*_amd64.deb)
[ -f "${debs[0]}" ] && ((${#debs[@]} == 1)) ||
    { echo "the build inside Debian 13 made no single Debian 13 package: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
clean="$work/clean"
deb13_unmount_all "$clean"
deb13_overlay "$deb13_dir/minimal" "$clean" "$work/clean-scratch"
cp "$deb" "$clean/tmp/"
cp scripts/debian13_install_check.sh "$clean/tmp/"
deb13_chroot "$clean" bash /tmp/debian13_install_check.sh "/tmp/$(basename "$deb")" 2>&1 |
    tee "$work/log/install.log"
deb13_unmount_all "$clean"

stage ""
stage_times
echo "debian 13: every check passed; its package is $deb"
