# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Sourced by the Windows scripts, after steps.sh: Wine as they all run it,
# with no prompts for Mono or Gecko and no debug chatter.

export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Lets programs run from the build tree find the Qt DLLs of the Qt prefix
# given and the MinGW runtime, which a package carries beside the program.
wine_find_dlls() {
    local runtime pthread
    runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    pthread=$(dirname "$(readlink -f "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
    export WINEPATH="Z:$1/bin;Z:$runtime;Z:$pthread"
}

# A new, empty Wine prefix in the folder given.
wine_new_prefix() {
    export WINEPREFIX="$1"
    # A server left running on the old prefix would serve the new one wrong.
    wineserver --kill 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver --wait
}

# A virtual display of its own (-displayfd picks a free number), of the size
# given, for the rest of the script; stop_xvfb ends it. Stops the script,
# with what Xvfb said, when no display comes up.
xvfb_pid=
start_xvfb() {
    local number errors
    number=$(mktemp)
    errors=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$number" 2>"$errors" &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -s "$number" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$number" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        cat "$errors" >&2
        echo "Xvfb gave no display" >&2
        rm -f "$number" "$errors"
        stop_xvfb
        exit 1
    fi
    export DISPLAY=":$(cat "$number")"
    rm -f "$number" "$errors"
}
stop_xvfb() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

# The Windows scripts' end, however they end: no Wine server or display of
# theirs left running, and the scratch folder gone.
work=
wine_cleanup() {
    wineserver --kill 2>/dev/null || true
    stop_xvfb
    [ -z "$work" ] || rm -rf "$work"
}
on_exit wine_cleanup
# A scratch folder in $work, gone when the script ends.
wine_scratch() {
    work=$(mktemp -d)
}
