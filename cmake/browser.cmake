# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# The browser build (Qt for WebAssembly with emscripten): what differs from
# the desktop is how errors travel, how the program is started by its page,
# and that its product is a folder of static files, not a package.

# The program's errors are C++ exceptions caught by the handler guard. Qt for
# the browser is built without exceptions and switches catching off for every
# program that links it, which would turn the first error into an abort:
# catching is switched back on, and our code is compiled for it. Qt's own
# code never sees an exception, so it needs nothing.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
get_target_property(kitwork_qt_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
list(TRANSFORM kitwork_qt_link_options REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${kitwork_qt_link_options}")

# Node runs the test programs: its own fetch cannot read a local .wasm file,
# so the loader is made to read it from disk.
set(KITWORK_NODE node --no-experimental-fetch)

# The site: the page, its script, the loader and module of PROGRAM, the
# icons, the app manifest, the worker that keeps the site for offline use
# and the licence texts, with gzip and Brotli copies of what a server can
# send compressed. kitwork_site(TARGET PROGRAM DIR [EXCLUDE_FROM_ALL]
# [SOURCE FOLDER]): the page's files come from FOLDER's web/ and app/art/
# (the source tree by default).
function(kitwork_site target program dir)
    cmake_parse_arguments(site "EXCLUDE_FROM_ALL" "SOURCE" "" ${ARGN})
    set(all ALL)
    if(site_EXCLUDE_FROM_ALL)
        set(all)
    endif()
    set(source ${PROJECT_SOURCE_DIR})
    if(site_SOURCE)
        set(source ${site_SOURCE})
    endif()
    get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
    get_filename_component(gmp_mpfr_prefix "${MPFR_INCLUDE_DIR}/.." ABSOLUTE)
    add_custom_target(${target} ${all}
        COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=${program} -DDIR=${dir}
            -DBUILD=$<TARGET_FILE_DIR:${program}> -DSOURCE=${source}
            -DQT_PREFIX=${qt_prefix} -DGMP_MPFR_PREFIX=${gmp_mpfr_prefix}
            -DTITLE=${PROJECT_DESCRIPTION} -DVERSION=${PROJECT_VERSION}
            -P ${PROJECT_SOURCE_DIR}/cmake/make_site.cmake
        DEPENDS ${program} ${PROJECT_SOURCE_DIR}/cmake/make_site.cmake
            ${source}/web/index.html.in ${source}/web/kitwork_page.js
            ${source}/web/kitwork_sw.js.in ${source}/web/kitwork_worker.js.in
            ${source}/web/kitwork.webmanifest.in
            ${source}/web/licenses.html.in ${source}/app/art/kitwork.svg
            ${source}/app/art/web/kitwork-180.png ${source}/app/art/web/kitwork-192.png
            ${source}/app/art/web/kitwork-512.png
        VERBATIM)
endfunction()

# The desktop draws the window in Liberation Sans (Debian's stand-in for the
# Windows faces the layout was made with); a browser page has only the fonts
# it brings, and Qt's own for the browser are wider, which cuts captions.
# The two faces the window uses go into the module, cut down to the
# characters a game's reports and the program's captions use.
function(kitwork_page_fonts target)
    find_program(KITWORK_PYFTSUBSET pyftsubset REQUIRED)
    set(fonts)
    foreach(face Regular Bold)
        set(font ${CMAKE_CURRENT_BINARY_DIR}/fonts/LiberationSans-${face}.ttf)
        add_custom_command(OUTPUT ${font}
            COMMAND ${KITWORK_PYFTSUBSET} /usr/share/fonts/truetype/liberation/LiberationSans-${face}.ttf
                --unicodes=U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122
                --layout-features=* --drop-tables+=FFTM --output-file=${font}
            DEPENDS /usr/share/fonts/truetype/liberation/LiberationSans-${face}.ttf
            VERBATIM)
        list(APPEND fonts ${font})
    endforeach()
    # In the first format, which has no modification times: the faces are
    # made in each build, and their times would make each program differ.
    qt_add_resources(${target} page_fonts PREFIX /fonts BASE ${CMAKE_CURRENT_BINARY_DIR}/fonts
        OPTIONS --format-version 1 FILES ${fonts})
endfunction()
