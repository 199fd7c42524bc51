#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds GMP and MPFR for 64-bit Windows as static libraries, from Debian's
# own gmp and mpfr4 source packages of exactly the installed versions, with
# the MinGW-w64 compiler that builds the program, and installs them into the
# per-machine cache beside Qt for Windows, with their licence texts. Static,
# so the Windows packages ship no further DLL. A second run finds the
# finished build and only prints its prefix. Prints the prefix as its last
# line.
set -euo pipefail
cache="${KITWORK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kitwork}"
jobs=$(nproc)
host=x86_64-w64-mingw32
cc=$host-gcc-posix

# The source packages of the installed development packages, with the
# versions Debian gave them (an epoch, if any, is not part of file names).
source_of() { dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1"; }
read -r gmp_package gmp_source_version < <(source_of libgmp-dev)
read -r mpfr_package mpfr_source_version < <(source_of libmpfr-dev)
upstream() { local v=${1#*:}; echo "${v%%[+-]*}"; }
gmp_version=$(upstream "$gmp_source_version")
mpfr_version=$(upstream "$mpfr_source_version")

common_options=("--host=$host" --enable-static --disable-shared)
gmp_options=("${common_options[@]}")
mpfr_options=("${common_options[@]}")
key=$(printf '%s\n' "$gmp_source_version" "$mpfr_source_version" "${gmp_options[@]}" -- "${mpfr_options[@]}" \
    "$($cc -dumpfullversion)" "$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix mingw-w64-common)" |
    sha256sum | cut -c1-12)
prefix="$cache/gmp-$gmp_version-mpfr-$mpfr_version-mingw64-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
log="$cache/gmp-mpfr-$key.log"
mkdir -p "$cache/src"
: >"$log"

# Runs one step with its output in the log; on failure shows the log's end.
step() {
    local what=$1
    shift
    echo "$what" >&2
    echo "== $what" >>"$log"
    if ! "$@" >>"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "failed: $what (the whole log is $log)" >&2
        exit 1
    fi
}

# apt-get source needs a source entry for the suites the binaries came from;
# one added here is taken away again when the script ends.
added_entries=
remove_entries() {
    [ -z "$added_entries" ] || "${sudo_cmd[@]}" rm -f "$added_entries"
}
trap remove_entries EXIT
add_source_entries() {
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        added_entries=/etc/apt/sources.list.d/kitwork-mpfr-deb-src.sources
        sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo_cmd[@]}" tee "$added_entries" >/dev/null
    else
        added_entries=/etc/apt/sources.list.d/kitwork-mpfr-deb-src.list
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${sudo_cmd[@]}" tee "$added_entries" >/dev/null
    fi
    "${sudo_cmd[@]}" apt-get update
}

# Unpacks a source package of the version given into the folder given,
# fetching it first unless it is already there.
unpack() {
    local package=$1 version=$2 dir=$3
    [ ! -d "$dir" ] || return 0
    local dsc="${package}_${version#*:}.dsc"
    cd "$cache/src"
    if [ ! -f "$dsc" ]; then
        echo "Fetching $package $version's source" >&2
        if ! apt-get source --download-only "$package=$version" >>"$log" 2>&1; then
            [ -n "$added_entries" ] || step "Adding Debian's source entries" add_source_entries
            step "Fetching $package $version's source again" apt-get source --download-only "$package=$version"
        fi
    fi
    rm -rf "$dir.tmp"
    # apt has already checked the files against Debian's signed index.
    step "Unpacking $dsc" dpkg-source --no-check -x "$dsc" "$dir.tmp"
    if [ "$package" = gmp ]; then
        # Debian's GMP source leaves out the manual, and a patch takes its
        # folder out of configure.ac: the build files are made again from
        # it, as Debian's own build does.
        (cd "$dir.tmp" && step "Regenerating GMP's build files" autoreconf -fi)
    fi
    mv "$dir.tmp" "$dir"
    cd - >/dev/null
}
gmp_src="$cache/src/$gmp_package-${gmp_source_version#*:}"
mpfr_src="$cache/src/$mpfr_package-${mpfr_source_version#*:}"
unpack "$gmp_package" "$gmp_source_version" "$gmp_src"
unpack "$mpfr_package" "$mpfr_source_version" "$mpfr_src"

echo "Building GMP $gmp_version and MPFR $mpfr_version for Windows into $prefix (log: $log)" >&2
build="$cache/build/gmp-mpfr-$key"
rm -rf "$build" "$prefix"
mkdir -p "$build/gmp" "$build/mpfr"
# GMP picks plain x86-64 code for a host without a processor model, so the
# library runs on every 64-bit Windows machine.
(cd "$build/gmp" && step "Configuring GMP" "$gmp_src/configure" --prefix="$prefix" CC="$cc" "${gmp_options[@]}")
step "Building GMP" make -C "$build/gmp" -j"$jobs"
step "Installing GMP" make -C "$build/gmp" install
(cd "$build/mpfr" && step "Configuring MPFR" "$mpfr_src/configure" --prefix="$prefix" CC="$cc" \
    --with-gmp="$prefix" "${mpfr_options[@]}")
step "Building MPFR" make -C "$build/mpfr" -j"$jobs"
step "Installing MPFR" make -C "$build/mpfr" install

# The licence texts that passing the libraries on requires, and Debian's
# account of who holds the copyrights.
mkdir -p "$prefix/licenses/GMP" "$prefix/licenses/MPFR"
cp "$gmp_src/COPYING.LESSERv3" "$gmp_src/COPYINGv2" "$gmp_src/COPYINGv3" "$prefix/licenses/GMP/"
cp "$gmp_src/debian/copyright" "$prefix/licenses/GMP/debian-copyright.txt"
cp "$mpfr_src/COPYING.LESSER" "$mpfr_src/COPYING" "$prefix/licenses/MPFR/"
cp "$mpfr_src/debian/copyright" "$prefix/licenses/MPFR/debian-copyright.txt"
touch "$prefix/.complete"
rm -rf "$build"
echo "$prefix"
