# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Sourced by every script: one way to become root, one way to run a step,
# one clean-up at exit that runs everything the script registered, and the
# per-machine cache with Debian's source packages in it.

# Toolchains built from source live outside the checkout, once per machine.
kitwork_checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kitwork_cache="${KITWORK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kitwork}"

# apt-get and the system's files need root; sudo only when we are not.
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
as_root() { "${sudo_cmd[@]}" "$@"; }

# Clean-ups run at exit in the reverse order of registration, each once,
# however the script ends; one failing does not keep the others from running.
# Each is a command (a program or a function) with its arguments, kept as
# words and run as such, so that a path with spaces or quotes in it stays
# one argument:
#   on_exit COMMAND [ARG...]
# The words of every clean-up in turn, and how many words each has.
cleanup_words=()
cleanup_lengths=()
on_exit() {
    cleanup_words+=("$@")
    cleanup_lengths+=($#)
}
run_cleanups() {
    local i end=${#cleanup_words[@]} length
    for ((i = ${#cleanup_lengths[@]} - 1; i >= 0; i--)); do
        length=${cleanup_lengths[i]}
        end=$((end - length))
        "${cleanup_words[@]:end:length}" || true
    done
    cleanup_words=()
    cleanup_lengths=()
}
trap run_cleanups EXIT

# Runs one step quietly; on failure shows what it printed and stops. With
# step_log set, the output goes to that file instead and its end is shown.
step() {
    local what=$1 output
    shift
    echo "$what" >&2
    if [ -n "${step_log:-}" ]; then
        echo "== $what" >>"$step_log"
        if ! "$@" >>"$step_log" 2>&1; then
            tail -n 60 "$step_log" >&2
            echo "failed: $what (the whole log is $step_log)" >&2
            exit 1
        fi
        return 0
    fi
    if ! output=$("$@" 2>&1); then
        printf '%s\n' "$output" >&2
        echo "failed: $what" >&2
        exit 1
    fi
}

# Times the named stages of a script: `stage NAME` starts one and ends the
# last; `stage ""` ends the last; `stage_times` prints what each took.
stage_times_list=()
stage() {
    [ -z "${stage_current:-}" ] ||
        stage_times_list+=("$stage_current: $((SECONDS - stage_started)) s")
    stage_current=$1
    stage_started=$SECONDS
    [ -z "$stage_current" ] || echo "== ${stage_prefix:-}$stage_current"
}
stage_times() { printf '%s\n' "${stage_times_list[@]}"; }

# The packages named that are not installed, one a line.
missing_of() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

# Brings the packages named to Debian's newest version, installing them if
# missing.
install_newest() {
    local name outdated=()
    if [ -z "${apt_updated:-}" ]; then
        step "Updating the package lists" as_root apt-get update
        apt_updated=1
    fi
    for name in "$@"; do
        [ "$(apt-cache policy "$name" | sed -n 's/^ *Installed: //p')" = \
            "$(apt-cache policy "$name" | sed -n 's/^ *Candidate: //p')" ] || outdated+=("$name")
    done
    ((${#outdated[@]})) || return 0
    step "Installing Debian's newest: ${outdated[*]}" as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${outdated[@]}"
}

# Installs those of the packages named that are missing, and nothing else.
install_missing() {
    local missing
    mapfile -t missing < <(missing_of "$@")
    ((${#missing[@]})) || return 0
    if [ -z "${apt_updated:-}" ]; then
        step "Updating the package lists" as_root apt-get update
        apt_updated=1
    fi
    step "Installing: ${missing[*]}" as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# apt-get source needs a source entry for the suites the binaries came
# from; where there is none, one is added until the script ends, and apt's
# lists are left as they were before it.
source_entry=
add_source_entry() {
    [ -z "$source_entry" ] || return 0
    source_entry=/etc/apt/sources.list.d/kitwork-deb-src.list
    local entries
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        # A Debian 12 container lists its sources in the deb822 form.
        source_entry=${source_entry%.list}.sources
        entries=$(sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources)
    else
        entries=$(sed -n 's/^deb /deb-src /p' /etc/apt/sources.list)
    fi
    on_exit remove_source_entry
    printf '%s\n' "$entries" | as_root tee "$source_entry" >/dev/null
    step "Updating the package lists with Debian's source entries" as_root apt-get update
}
remove_source_entry() {
    [ -n "$source_entry" ] || return 0
    as_root rm -f "$source_entry"
    source_entry=
    as_root apt-get update -qq >/dev/null 2>&1 || true
}

# Unpacks Debian's source package PACKAGE of version VERSION into DIR,
# fetching it into the cache's src/ first unless it is there already, and
# runs COMMAND, if any, in the unpacked folder. A folder that exists is taken
# as whole: it is only ever made by a rename.
#   debian_source PACKAGE VERSION DIR [COMMAND...]
debian_source() {
    local package=$1 version=$2 dir=$3
    shift 3
    [ ! -d "$dir" ] || return 0
    mkdir -p "$kitwork_cache/src"
    # File names carry the version without its epoch.
    local dsc="$kitwork_cache/src/${package}_${version#*:}.dsc"
    if [ ! -f "$dsc" ]; then
        if ! (cd "$kitwork_cache/src" && apt-get source --download-only "$package=$version") >/dev/null 2>&1; then
            add_source_entry
            step "Fetching $package $version's source" \
                bash -c 'cd "$1" && apt-get source --download-only "$2=$3"' _ "$kitwork_cache/src" "$package" "$version"
        fi
    fi
    rm -rf "$dir.tmp"
    # apt has already checked the files against Debian's signed index.
    step "Unpacking $package's source" dpkg-source --no-check -x "$dsc" "$dir.tmp"
    (($# == 0)) || (cd "$dir.tmp" && step "Preparing $package's source" "$@")
    mv "$dir.tmp" "$dir"
}

# Toolchain archives: one folder of the cache as it stands, packed as
# <folder>.tar.xz, so a machine can start from a copy instead of an hour's
# build. Archives are looked for in KITWORK_TOOLCHAINS, by default the
# shared/ folder beside the checkout.
kitwork_toolchains="${KITWORK_TOOLCHAINS:-$(dirname "$kitwork_checkout")/shared/toolchains}"

# Unpacks the archive of the cache folder PREFIX, when there is one and the
# folder is not finished already; true when the folder is finished after.
restore_toolchain() {
    local prefix=$1 name archive
    name=$(basename "$prefix")
    [ ! -f "$prefix/.complete" ] || return 0
    archive="$kitwork_toolchains/$name.tar.xz"
    [ -f "$archive" ] || return 1
    echo "Restoring $name from $archive" >&2
    local unpack="$kitwork_cache/.restore-$name"
    rm -rf "$unpack"
    mkdir -p "$unpack"
    step "Unpacking $name.tar.xz" tar -xJf "$archive" -C "$unpack"
    if [ ! -f "$unpack/$name/.complete" ]; then
        echo "$archive does not hold a finished $name" >&2
        rm -rf "$unpack"
        return 1
    fi
    rm -rf "$prefix"
    mv "$unpack/$name" "$prefix"
    rm -rf "$unpack"
}

# Packs the finished cache folder PREFIX into DEST/<folder>.tar.xz, the same
# bytes for the same files: names sorted, no owners, one time for all.
pack_toolchain() {
    local prefix=$1 dest=$2 name
    name=$(basename "$prefix")
    [ -f "$prefix/.complete" ] || { echo "$prefix is not a finished toolchain" >&2; return 1; }
    mkdir -p "$dest"
    tar --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 --format=gnu \
        -C "$(dirname "$prefix")" -cf - "$name" | xz -T1 -9 >"$dest/$name.tar.xz.tmp"
    mv "$dest/$name.tar.xz.tmp" "$dest/$name.tar.xz"
    echo "$dest/$name.tar.xz"
}

# The licence texts that passing Qt's libraries on requires: Qt's own and
# those of the third-party code compiled into the modules built here, from
# Qt's source SRC into the Qt prefix PREFIX's licenses/, once.
#   qt_licences SRC PREFIX
qt_licences() {
    local src=$1 licences="$2/licenses"
    [ -f "$licences/.complete" ] && return
    rm -rf "$licences"
    mkdir -p "$licences/3rdparty"
    cp "$src/LICENSES/LGPL-3.0-only.txt" "$src/LICENSES/GPL-3.0-only.txt" "$licences/"
    local part
    for part in double-conversion easing freetype harfbuzz-ng icc libpng md4 md4c md5 pcre2 rfc6234 sha1 sha3 \
        blake2 tinycbor zlib; do
        [ -d "$src/src/3rdparty/$part" ] || continue
        mkdir -p "$licences/3rdparty/$part"
        find "$src/src/3rdparty/$part" -maxdepth 2 -type f \( -iname '*licen[cs]e*' -o -iname 'copying*' \
            -o -iname 'qt_attribution.json' -o -iname 'FTL.TXT' -o -iname 'GPLv2.TXT' \) \
            -exec cp {} "$licences/3rdparty/$part/" \;
    done
    touch "$licences/.complete"
}

# Qt's base module, built once per machine from Debian's own qt6-base source
# package of the installed version, into the cache folder
# qt-<version>-<NAME>-<key>. The key is the hash of Qt's version, qt_options
# (set by the caller: what is left out and kept) and the compiler's version,
# so a change to any of them builds anew and an archive made from the same is
# found (restore_toolchain).
#   qt_prefix NAME COMPILER_VERSION     # sets qt_version, qt_key and qt_prefix
qt_prefix() {
    # One line per installed architecture (an arm64 cross-build adds one);
    # they are the same version.
    qt_package_version=$(dpkg-query -W -f='${Version}\n' qt6-base-dev | head -n 1)
    qt_version=$(sed 's/[+-].*//' <<<"$qt_package_version")
    [ -n "$2" ] || { echo "no compiler version for Qt's $1 build" >&2; exit 1; }
    qt_key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$2" | sha256sum | cut -c1-12)
    qt_prefix="$kitwork_cache/qt-$qt_version-$1-$qt_key"
}

# Builds that Qt for WHAT (words for the messages) with CMAKE_ARGs beside
# qt_options, unless the folder is finished or an archive of it is there,
# and prints its prefix as the last line. Then, and whenever the folder is
# found finished, runs the caller's function qt_finish, if there is one,
# with the prefix.
#   qt_build NAME COMPILER_VERSION WHAT CMAKE_ARG...
# A build that was cut short goes on where it stopped: the unpacked source
# and the configured build folder are kept, and building and installing run
# again. The folder is configured afresh only when it was configured with
# other arguments or another toolchain file (one reconfigured in place keeps
# feature values from before, which has broken these builds), and the prefix
# is emptied before each install. .complete is written last, so a folder cut
# short anywhere is never taken as finished.
qt_build() {
    local name=$1 compiler=$2 what=$3
    shift 3
    qt_prefix "$name" "$compiler"
    local prefix=$qt_prefix key=$qt_key
    local src="$kitwork_cache/src/qt6-base-$qt_version"
    if [ -f "$prefix/.complete" ] || restore_toolchain "$prefix"; then
        [ ! -d "$src" ] || qt_licences "$src" "$prefix"
        ! declare -F qt_finish >/dev/null || qt_finish "$prefix"
        echo "$prefix"
        return 0
    fi
    debian_source qt6-base "$qt_package_version" "$src"
    local build="$kitwork_cache/build/qt-$key"
    step_log="$kitwork_cache/qt-$key.log"
    echo "Building Qt $qt_version for $what into $prefix (log: $step_log); this takes 20 minutes or more" >&2
    echo "== $(date -u +%FT%TZ)" >>"$step_log"
    # A toolchain file of the checkout is used from a copy beside the build
    # folder, so that a build begun from one clone goes on from another.
    local arg file args=()
    for arg in "$@"; do
        case $arg in
        -DCMAKE_TOOLCHAIN_FILE="$kitwork_checkout"/*)
            file=${arg#*=}
            mkdir -p "$build.toolchain"
            cmp -s "$file" "$build.toolchain/${file##*/}" || cp "$file" "$build.toolchain/"
            arg="-DCMAKE_TOOLCHAIN_FILE=$build.toolchain/${file##*/}"
            ;;
        esac
        args+=("$arg")
    done
    local configure=(cmake -G Ninja -S "$src" -B "$build" -DCMAKE_INSTALL_PREFIX="$prefix"
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF "${args[@]}" "${qt_options[@]}")
    # What the folder was configured with: the command, and the toolchain
    # file's contents, which the command only names.
    local configured
    configured=$(
        printf '%q\n' "${configure[@]}"
        for arg in "${args[@]}"; do
            case $arg in -DCMAKE_TOOLCHAIN_FILE=*) sha256sum "${arg#*=}" ;; esac
        done
    )
    if [ ! -f "$build/build.ninja" ] || [ "$(cat "$build/.configured" 2>/dev/null)" != "$configured" ]; then
        rm -rf "$build"
        step "Configuring Qt for $what" "${configure[@]}"
        printf '%s\n' "$configured" >"$build/.configured"
    fi
    step "Building Qt for $what" cmake --build "$build" --parallel "$(nproc)"
    rm -rf "$prefix"
    step "Installing Qt for $what" cmake --install "$build"
    qt_licences "$src" "$prefix"
    ! declare -F qt_finish >/dev/null || qt_finish "$prefix"
    touch "$prefix/.complete"
    rm -rf "$build" "$build.toolchain"
    echo "$prefix"
}

# How every Debian package is configured, the README's rebuild recipe: this,
# with the tests and benchmarks off (scripts/rebuild_check.sh adds that) and,
# for a cross build, the target's toolchain. The test builds that make the
# packages add their tests, benchmarks and -Werror, which leave the
# program's own objects as they are (GCC keeps warning options out of the
# debug information); the rebuild check holds them to the recipe's bytes.
# What does change the bytes is the build tools as installed: glibc's
# headers upgraded under a build folder leave its objects as they were
# (dpkg keeps the packaged files' old times, so make sees nothing newer),
# and the rebuild check then fails until the folder is built afresh.
package_recipe=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)

# Runs the accessibility check tests/a11y/CHECK (a Python program) on the
# program built in BUILD_DIR, with any further ARGs, on a D-Bus session and
# runtime folder of its own (dbus-run-session); the check starts its own
# display, AT-SPI bus and whatever else it listens with.
#   a11y_session_check CHECK [BUILD_DIR] [ARG...]     (BUILD_DIR: build)
a11y_session_check() {
    local check="$kitwork_checkout/tests/a11y/$1" program="${2:-build}/app/kitwork"
    shift
    shift || true
    [ -x "$program" ] || { echo "no program at $program: build it first" >&2; return 1; }
    local runtime
    runtime="$(mktemp -d)"
    on_exit rm -rf "$runtime"
    # The session's bus daemons chatter about fd limits on stderr; keep what fails.
    XDG_RUNTIME_DIR="$runtime" dbus-run-session -- /usr/bin/python3 "$check" "$program" "$@" \
        2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
            -e 'SpiRegistry daemon is running' -e 'X connection to' >&2)
}
