#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Builds GMP and MPFR as static libraries for another system than this one,
# from Debian's own gmp and mpfr4 source packages of exactly the installed
# versions, with the compiler that builds the program there, and installs
# them into the per-machine cache with their licence texts. Static, so no
# package or site carries a further library file. A second run finds the
# finished build and only prints its prefix. Prints the prefix as its last
# line.
#   scripts/gmp_mpfr.sh windows   # 64-bit Windows, MinGW-w64
#   scripts/gmp_mpfr.sh wasm      # the browser, emscripten
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/steps.sh"
target=${1:?usage: gmp_mpfr.sh windows|wasm}
jobs=$(nproc)

# The source packages of the installed development packages, with the
# versions Debian gave them.
source_of() { dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1" | head -n 1; }
read -r gmp_package gmp_source_version < <(source_of libgmp-dev)
read -r mpfr_package mpfr_source_version < <(source_of libmpfr-dev)
upstream() { local v=${1#*:}; echo "${v%%[+-]*}"; }
gmp_version=$(upstream "$gmp_source_version")
mpfr_version=$(upstream "$mpfr_source_version")

wrap=()
case $target in
windows)
    host=x86_64-w64-mingw32
    cc=$host-gcc-posix
    common_options=("--host=$host" --enable-static --disable-shared)
    gmp_options=("${common_options[@]}")
    mpfr_options=("${common_options[@]}")
    # GMP picks plain x86-64 code for a host without a processor model, so
    # the library runs on every 64-bit Windows machine.
    compiler_id=("$($cc -dumpfullversion)" "$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix mingw-w64-common)")
    folder=mingw64
    ;;
wasm)
    source "$here/scripts/wasm_env.sh"
    cc=emcc
    # No host GMP knows: portable C, no assembly. GMP's helper programs that
    # make its tables run here, built by the machine's own compiler.
    common_options=(--host=none --enable-static --disable-shared)
    gmp_options=("${common_options[@]}" --disable-assembly CC_FOR_BUILD=gcc)
    mpfr_options=("${common_options[@]}")
    compiler_id=("emscripten $emscripten_version")
    folder=wasm
    wrap=(emconfigure)
    ;;
*)
    echo "usage: gmp_mpfr.sh windows|wasm" >&2
    exit 2
    ;;
esac
key=$(printf '%s\n' "$gmp_source_version" "$mpfr_source_version" "${gmp_options[@]}" -- "${mpfr_options[@]}" \
    "${compiler_id[@]}" | sha256sum | cut -c1-12)
prefix="$kitwork_cache/gmp-$gmp_version-mpfr-$mpfr_version-$folder-$key"
if [ -f "$prefix/.complete" ] || restore_toolchain "$prefix"; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$kitwork_cache"
step_log="$kitwork_cache/gmp-mpfr-$key.log"
: >"$step_log"
gmp_src="$kitwork_cache/src/$gmp_package-${gmp_source_version#*:}"
mpfr_src="$kitwork_cache/src/$mpfr_package-${mpfr_source_version#*:}"
# Debian's GMP source leaves out the manual, and a patch takes its folder out
# of configure.ac: the build files are made again from it, as Debian's own
# build does.
debian_source "$gmp_package" "$gmp_source_version" "$gmp_src" autoreconf -fi
debian_source "$mpfr_package" "$mpfr_source_version" "$mpfr_src"

echo "Building GMP $gmp_version and MPFR $mpfr_version for $target into $prefix (log: $step_log)" >&2
build="$kitwork_cache/build/gmp-mpfr-$key"
rm -rf "$build" "$prefix"
mkdir -p "$build/gmp" "$build/mpfr"
(cd "$build/gmp" && step "Configuring GMP" "${wrap[@]}" "$gmp_src/configure" --prefix="$prefix" CC="$cc" \
    "${gmp_options[@]}")
step "Building GMP" make -C "$build/gmp" -j"$jobs"
step "Installing GMP" make -C "$build/gmp" install
(cd "$build/mpfr" && step "Configuring MPFR" "${wrap[@]}" "$mpfr_src/configure" --prefix="$prefix" CC="$cc" \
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
