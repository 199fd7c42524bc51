# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# The hardening Debian gives its own packages (dpkg-buildflags with
# hardening=+all on Debian 12: format, fortify, stackprotectorstrong, relro,
# bindnow, pie), for every build, so that what the tests run is what ships;
# on Windows, what of it MinGW-w64 has, and the loader's own protections.
# The browser build runs in the browser's sandbox and has none of these.
if(EMSCRIPTEN)
    return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Fortified string and memory functions need the optimiser, which warns
# without it, and would hide from the sanitizers the faults they are there to
# find. A level set by the compiler or the caller yields to Debian's.
if(NOT KITWORK_SANITIZE AND NOT KITWORK_FUZZ)
    set(kitwork_optimized $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    add_compile_options($<${kitwork_optimized}:-U_FORTIFY_SOURCE> $<${kitwork_optimized}:-D_FORTIFY_SOURCE=2>)
    unset(kitwork_optimized)
endif()

if(WIN32)
    # The driver links the stack protector's and the fortified functions'
    # runtime (libssp) only when the link is told of them too.
    add_link_options(-fstack-protector-strong)
    # Address-space randomisation anywhere in the 64-bit space (which needs
    # the relocations that --dynamicbase keeps) and no code run from data.
    # Binutils 2.36 and later do this by default; said here, so that an older
    # linker cannot quietly leave it out.
    add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
else()
    # A position-independent program, so that randomisation moves it too,
    # and its relocations done before it starts, after which they are
    # read-only.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
