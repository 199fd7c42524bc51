#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Checks that a build folder's packages can be rebuilt bit for bit: builds
# them a second time from a copy of the source in another folder, into a
# build folder of another name, later, in a time zone at least 13 hours away,
# under another umask and another locale, with the same SOURCE_DATE_EPOCH
# (the caller's, or else the time of the commit), and compares them byte for
# byte with the packages already made in BUILD_DIR. The second build is
# configured with the arguments given, which are the first build's without
# its tests, benchmarks and probes (no package holds them).
#   bash scripts/rebuild_check.sh BUILD_DIR [CMAKE_ARG...]
#   bash scripts/rebuild_check.sh --pack-only BUILD_DIR
# --pack-only packs BUILD_DIR's own build again under the other time zone,
# umask and locale instead: what packing adds is checked, the compiler's
# part is not.
# On a difference it names the files that differ and prints the start of
# diffoscope's report of how; the whole report is kept in
# BUILD_DIR/rebuild-diff/. Ends with the sha256 of every package it checked.
set -euo pipefail
source "$(dirname "$0")/steps.sh"
stage_prefix="rebuild check: "
root=$(cd "$(dirname "$0")/.." && pwd)
pack_only=
if [ "${1:-}" = --pack-only ]; then
    pack_only=1
    shift
fi
[ $# -ge 1 ] || { sed -n 's/^#   bash /usage: bash /p' "$0" >&2; exit 2; }
build=$(realpath "$1")
shift
[ -f "$build/CPackConfig.cmake" ] || { echo "no configured build in $build" >&2; exit 1; }
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}

# Another umask, time zone and locale than the caller's.
other_umask=0077
[ "$(umask)" != 0077 ] || other_umask=0002
# POSIX writes the offset the other way round: Etc/GMT-14 is 14 hours ahead
# of UTC.
case $(date +%z) in
    -* | +0000) other_zone=Etc/GMT-14 ;;
    *) other_zone=Etc/GMT+12 ;;
esac
case "${LC_ALL:-${LANG:-}}" in
    de_DE*) other_locale=C.UTF-8 ;;
    *) other_locale=de_DE.UTF-8 ;;
esac
elsewhere() {
    (
        umask "$other_umask"
        export TZ=$other_zone LC_ALL=$other_locale LANG=$other_locale LANGUAGE=${other_locale%%_*}
        "$@"
    )
}

work=$(mktemp -d "${TMPDIR:-/tmp}/kitwork-rebuild.XXXXXX")
on_exit rm -rf "$work"
packs="$work/packages"

# The packages cpack reports it made, one a line.
made_packages() { sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p'; }

if [ -n "$pack_only" ]; then
    stage "packing $build again"
    elsewhere bash -c 'cd "$1" && cpack -B "$2"' _ "$build" "$packs" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; exit 1; }
else
    stage "copying the source"
    # The second build is always made in the same folder of the cache, one
    # for each kind of build folder, so that the compiler cache below can
    # serve it; one check at a time uses it.
    elsewhere_dir="$kitwork_cache/rebuild/$(basename "$build")"
    mkdir -p "$elsewhere_dir"
    exec {lock}>"$elsewhere_dir.lock"
    flock "$lock"
    copy="$elsewhere_dir/source"
    second="$elsewhere_dir/rebuilt"
    rm -rf "$copy" "$second"
    mkdir -p "$copy"
    # The source as the first build saw it, committed or not: every file
    # that git tracks or would track, as it is in the checkout. The copies
    # get the time of copying, so every file is newer than the first build.
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ ! -e "$file" ] || printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | elsewhere tar -x --touch --no-same-permissions -f - -C "$copy"

    stage "building again elsewhere"
    # The compiler cache holds only what earlier second builds compiled, in
    # this folder and at other times, never the first build's objects: any of
    # the first build's folder or time that got into an object would still
    # differ from what the cache gives.
    export CCACHE_DIR="$kitwork_cache/rebuild/ccache" CCACHE_MAXSIZE=2G
    ccache --zero-stats >/dev/null
    # Arguments that name the checkout name the copy instead.
    echo "The second build: ${*//"$root"/"$copy"}, with the tests, benchmarks and probes off" >&2
    step "Configuring the second build" elsewhere cmake -S "$copy" -B "$second" "${@//"$root"/"$copy"}" \
        -DKITWORK_TESTS=OFF -DKITWORK_BENCH=OFF -DKITWORK_STARTUP_PROBES=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    step "Building the second build" elsewhere cmake --build "$second" -j"$(nproc)"
    ccache --print-stats | awk -F '\t' '
        $1 ~ /_cache_hit$/ { hits += $2 } $1 == "cache_miss" { misses += $2 }
        END { printf "compiled %d, %d from the cache of earlier second builds\n", misses, hits }'

    stage "packing the second build"
    elsewhere bash -c 'cd "$1" && cpack -B "$2"' _ "$second" "$packs" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; exit 1; }
fi
mapfile -t rebuilt < <(made_packages <"$work/cpack.log")
((${#rebuilt[@]})) || { cat "$work/cpack.log"; echo "cpack made no package" >&2; exit 1; }

# What a package holds, one line a file: the listing of its containers
# (mode, owners, size, time, name, in the container's order) and the hash of
# every file in it. The installer has no listing here, only its own hash.
manifest() {
    local package=$1 dir=$2
    mkdir -p "$dir"
    case $package in
        *.deb)
            ar tv "$package"
            dpkg-deb --ctrl-tarfile "$package" | tar -tv --full-time --numeric-owner
            dpkg-deb --fsys-tarfile "$package" | tar -tv --full-time --numeric-owner
            dpkg-deb -R "$package" "$dir"
            ;;
        *.zip)
            zipinfo -T -l "$package" | sed 1d
            unzip -q "$package" -d "$dir"
            ;;
    esac
    (cd "$dir" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum)
}

stage "comparing"
differing=0
sums=()
for package in "${rebuilt[@]}"; do
    name=$(basename "$package")
    first="$build/$name"
    [ -f "$first" ] || { echo "$first is missing: make $build's packages first" >&2; exit 1; }
    if cmp -s "$first" "$package"; then
        sums+=("$(sha256sum "$first" | cut -d' ' -f1)  $name")
        continue
    fi
    differing=1
    echo "$name differs from the one built again; what differs in it (< as in $build, > as built again):"
    diff <(manifest "$first" "$work/first/$name") <(manifest "$package" "$work/second/$name") | head -n 100 || true
    report="$build/rebuild-diff/$name.txt"
    mkdir -p "$(dirname "$report")"
    # An earlier check's report must not pass for this one's.
    rm -f "$report"
    # diffoscope says how each file differs, down to the bytes of the
    # program; exit status 1 is its "they differ", 124 timeout's "cut short".
    status=0
    timeout 900 diffoscope --text "$report" --max-text-report-size 5000000 "$first" "$package" >/dev/null 2>&1 ||
        status=$?
    ((status != 124)) || echo "diffoscope did not finish within 15 minutes"
    if [ -s "$report" ]; then
        echo "diffoscope's report (all of it in $report):"
        head -n 150 "$report"
    else
        echo "diffoscope's report is missing: diffoscope wrote none (exit status $status)"
    fi
done

stage ""
stage_times
if ((differing)); then
    echo "rebuild check: the packages of $build do not come out the same when built again" \
        "${second:+(the second build is left in $second)}" >&2
    exit 1
fi
[ -z "${second:-}" ] || rm -rf "$copy" "$second"
echo "rebuild check: identical when built again ($(date -u -d "@$SOURCE_DATE_EPOCH" +%FT%TZ) as SOURCE_DATE_EPOCH):"
printf '  %s\n' "${sums[@]}"
