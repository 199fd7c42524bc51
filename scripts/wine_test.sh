#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Runs a Windows program of the build under Wine, for its tests and their
# discovery (the emulator of cmake/mingw-w64-x86_64.cmake).
#
# Now and then Wine fails to start a program at all: it ends at once,
# non-zero, having run none of it and said nothing (its own messages are
# off, WINEDEBUG=-all). A test program always writes something, even to list
# its tests, so such a start is made once more. A run that said anything
# counts as it is, passed or failed.
#   scripts/wine_test.sh PROGRAM.exe [ARG...]
set -u
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2; do
    wine "$@" >"$out" 2>"$err"
    status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$attempt" -eq 2 ]; then
        break
    fi
    echo "wine_test.sh: Wine ended $(basename "$1") at once, with nothing said (exit $status): starting it once more" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
