# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers
# Sourced by the browser build's scripts, after steps.sh: Debian's emscripten
# as they all run it.

# Debian's emscripten finds its JavaScript helpers only where Debian puts
# Node.js modules, and runs fastest on the system's own Python: a shim in
# front of python3 adds a second to every compiler call.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 EMSCRIPTEN=/usr/share/emscripten
# Node's own fetch cannot read a local .wasm file; the generated loader then
# falls back to reading it from disk, which is what the tests need.
node_wasm=(node --no-experimental-fetch)
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
emscripten_version=$(cat /usr/share/emscripten/emscripten-version.txt | tr -d '"')

# Qt's build looks for an emscripten SDK's folder (its .emscripten config
# and upstream/emscripten/ inside) to learn the compiler's version and
# toolchain file. Debian installs emscripten system-wide with no such folder:
# a small one in the cache stands in, pointing at the system's files.
emsdk_stand_in() {
    local emsdk="$kitwork_cache/emsdk-$emscripten_version"
    if [ ! -f "$emsdk/.complete" ]; then
        rm -rf "$emsdk"
        mkdir -p "$emsdk/upstream/emscripten"
        sed "s|^EMSCRIPTEN_ROOT = .*|EMSCRIPTEN_ROOT = '/upstream/emscripten'|" \
            /usr/share/emscripten/.emscripten >"$emsdk/.emscripten"
        local tool
        for tool in emcc em++ emar emranlib emcmake emconfigure emmake; do
            ln -s "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"
        done
        ln -s /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
        ln -s /usr/share/emscripten/emscripten-version.txt "$emsdk/upstream/emscripten/emscripten-version.txt"
        touch "$emsdk/.complete"
    fi
    export EMSDK="$emsdk"
}
