# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Sourced by scripts/debian13.sh after steps.sh: a Debian 13 ("trixie") root
# in the per-machine cache, made once with mmdebstrap from the Debian mirror
# this machine's apt already uses, and entered for a while through a
# throw-away layer, so that what runs inside never changes the cached root.
#
# The cache folder debian13-root-<key> holds two roots:
#   minimal/  Debian's minbase (essential packages and apt), where the package
#             is installed as a new user would;
#   root/     minimal/ with everything scripts/setup.sh installs there, where
#             the checks run.
# The key is made of this file and scripts/setup.sh, so a change to either
# makes a new root; scripts/toolchains.sh packs and restores the folder.

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    source "$(dirname "$0")/steps.sh"
fi

deb13_suite=trixie
deb13_key=$(cat "$(dirname "${BASH_SOURCE[0]}")/debian13_root.sh" "$(dirname "${BASH_SOURCE[0]}")/setup.sh" |
    sha256sum | cut -c1-12)
deb13_dir="$kitwork_cache/debian13-root-$deb13_key"

# Beside setup.sh's: git for the rebuild check, which asks git for the files.
deb13_extra_packages=(git)

# The apt source lines for Debian 13, from the entries of this machine's apt
# for its own release: the same mirrors, the same updates and security
# suites, main only. One "deb URI SUITE main" a line.
deb13_sources() {
    local host
    host=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$host" ] || { echo "cannot tell this machine's Debian release" >&2; return 1; }
    {
        # The one-line form.
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\)[[:space:]]\+\([^[:space:]]\+\).*/\2 \3/p' || true
        # The deb822 form: each paragraph's URIs by each of its suites.
        local f
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk '
                function flush(   i, j, nu, ns, u, s) {
                    if (types ~ /(^| )deb( |$)/ && enabled != "no") {
                        nu = split(uris, u, " "); ns = split(suites, s, " ")
                        for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) print u[i], s[j]
                    }
                    types = uris = suites = enabled = ""
                }
                /^#/ { next }
                /^[[:space:]]*$/ { flush(); next }
                tolower($1) == "types:" { $1 = ""; types = $0 " " }
                tolower($1) == "uris:" { $1 = ""; uris = $0 }
                tolower($1) == "suites:" { $1 = ""; suites = $0 }
                tolower($1) == "enabled:" { enabled = tolower($2) }
                END { flush() }' "$f"
        done
    } | awk -v host="$host" -v to="$deb13_suite" '
        $2 == host || $2 == host "-updates" || $2 == host "-security" {
            suite = $2; sub("^" host, to, suite)
            line = "deb " $1 " " suite " main"
            if (!seen[line]++) print line
        }'
}

# Makes the cache folder unless it is there and finished, from the archive
# of it when there is one, else with mmdebstrap.
deb13_make_root() {
    [ -f "$deb13_dir/.complete" ] && return 0
    restore_toolchain "$deb13_dir" && return 0
    install_missing mmdebstrap
    local sources tmp="$deb13_dir.tmp"
    mapfile -t sources < <(deb13_sources)
    ((${#sources[@]})) || { echo "no Debian entry in this machine's apt sources to follow" >&2; return 1; }
    deb13_unmount_all "$tmp"
    rm -rf "$tmp"
    mkdir -p "$tmp"
    step "Making a minimal Debian 13 root" \
        mmdebstrap --mode=root --variant=minbase --aptopt='Acquire::Retries "3"' \
        "$deb13_suite" "$tmp/minimal" "${sources[@]}"
    # No services start inside: nothing there boots.
    printf '#!/bin/sh\nexit 101\n' >"$tmp/minimal/usr/sbin/policy-rc.d"
    chmod 755 "$tmp/minimal/usr/sbin/policy-rc.d"
    cp -a "$tmp/minimal" "$tmp/root"
    # setup.sh itself chooses and installs the packages, as on Debian 12.
    mkdir -p "$tmp/root/opt/kitwork-setup/scripts"
    cp "$(dirname "${BASH_SOURCE[0]}")/setup.sh" "$(dirname "${BASH_SOURCE[0]}")/steps.sh" \
        "$tmp/root/opt/kitwork-setup/scripts/"
    deb13_mount "$tmp/root"
    deb13_chroot "$tmp/root" bash /opt/kitwork-setup/scripts/setup.sh "${deb13_extra_packages[@]}"
    deb13_chroot "$tmp/root" apt-get clean
    deb13_unmount_all "$tmp/root"
    rm -rf "$tmp/root/opt/kitwork-setup" "$tmp/root/var/lib/apt/lists/"* "$tmp/minimal/var/lib/apt/lists/"*
    touch "$tmp/.complete"
    rm -rf "$deb13_dir"
    mv "$tmp" "$deb13_dir"
}

# Mounts what programs inside the root DIR expect of a running system;
# everything is unmounted when the script ends.
deb13_mount() {
    local dir=$1
    on_exit deb13_unmount_all "$dir"
    mount -t proc proc "$dir/proc"
    mount --bind /sys "$dir/sys"
    mount -o remount,bind,ro "$dir/sys" 2>/dev/null || true
    mount --bind /dev "$dir/dev"
    mkdir -p "$dir/dev/pts" "$dir/dev/shm"
    mount --bind /dev/pts "$dir/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$dir/dev/shm"
    mount -t tmpfs -o mode=755 tmpfs "$dir/run"
    mkdir -p "$dir/run/user" "$dir/run/dbus"
    # apt inside resolves names as the machine does.
    cp -L /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
}

# Unmounts everything under DIR, the deepest first; quiet when nothing is.
deb13_unmount_all() {
    local dir m
    dir=$(realpath -m "$1")
    awk -v d="$dir" '$2 == d || index($2, d "/") == 1 { print $2 }' /proc/self/mounts | sort -r | while read -r m; do
        umount "$m" 2>/dev/null || umount -l "$m" || true
    done
}

# Removes the folders named once nothing is mounted in them; never reaches
# through a mount into what it shows (the checkout, the machine's /dev).
deb13_remove() {
    local dir
    for dir in "$@"; do
        deb13_unmount_all "$dir"
        if awk -v d="$(realpath -m "$dir")" '$2 == d || index($2, d "/") == 1 { found = 1 } END { exit !found }' \
            /proc/self/mounts; then
            echo "$dir is still mounted on: left as it is" >&2
            continue
        fi
        rm -rf --one-file-system "$dir"
    done
}

# Runs COMMAND inside the root DIR, with the environment of a plain login.
deb13_chroot() {
    local dir=$1
    shift
    chroot "$dir" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM="${TERM:-dumb}" "$@"
}

# Lays a fresh writable layer over the root ROOT (one of the cache folder's)
# at the mount point MERGED, with its changes kept in SCRATCH; both are
# removed, with the layer, when the script ends.
deb13_overlay() {
    local root=$1 merged=$2 scratch=$3
    on_exit deb13_remove "$merged" "$scratch"
    mkdir -p "$merged" "$scratch/upper" "$scratch/work"
    on_exit deb13_unmount_all "$merged"
    mount -t overlay overlay -o "lowerdir=$root,upperdir=$scratch/upper,workdir=$scratch/work" "$merged"
    deb13_mount "$merged"
}

# Run by hand: makes the root and prints its folder.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    deb13_make_root
    echo "$deb13_dir"
fi
