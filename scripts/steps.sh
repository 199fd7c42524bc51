# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Sourced by the scripts that install packages or change the system: one way
# to become root, and steps that stay quiet unless they fail.

# apt-get and the system's files need root; sudo only when we are not.
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# Runs one step quietly; on failure shows what it printed and stops.
step() {
    local what=$1 output
    shift
    echo "$what"
    if ! output=$("$@" 2>&1); then
        printf '%s\n' "$output" >&2
        echo "failed: $what" >&2
        exit 1
    fi
}

# The packages named that are not installed, one a line.
missing_of() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

# Installs those of the packages named that are missing, and nothing else.
install_missing() {
    local missing
    mapfile -t missing < <(missing_of "$@")
    ((${#missing[@]})) || return 0
    if [ -z "${apt_updated:-}" ]; then
        step "Updating the package lists" "${sudo_cmd[@]}" apt-get update
        apt_updated=1
    fi
    step "Installing: ${missing[*]}" "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}
