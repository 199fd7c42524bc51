# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# Lays out the browser build's site in DIR from the built PROGRAM (run by
# kitwork_site in cmake/browser.cmake): nothing in it needs a server of its
# own, so any static web host can serve the folder as it is.

file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}/licenses")
file(COPY "${BUILD}/${PROGRAM}.js" "${BUILD}/${PROGRAM}.wasm" "${QT_PREFIX}/plugins/platforms/qtloader.js"
    "${SOURCE}/web/kitwork_page.js" DESTINATION "${DIR}")
file(COPY "${SOURCE}/app/art/kitwork.svg" DESTINATION "${DIR}")
configure_file("${SOURCE}/web/index.html.in" "${DIR}/index.html" @ONLY)

# What the module carries: the program's licence, Qt's and that of the code
# built into Qt, GMP's and MPFR's, emscripten's runtime libraries', and
# the Liberation fonts'.
file(COPY "${SOURCE}/LICENSE" DESTINATION "${DIR}/licenses")
file(COPY "${QT_PREFIX}/licenses/" DESTINATION "${DIR}/licenses/Qt")
file(COPY "${GMP_MPFR_PREFIX}/licenses/" DESTINATION "${DIR}/licenses")
file(COPY_FILE /usr/share/doc/emscripten/copyright "${DIR}/licenses/emscripten-copyright.txt")
file(COPY_FILE /usr/share/doc/fonts-liberation/copyright "${DIR}/licenses/fonts-liberation-copyright.txt")

# Copies a host can send as they are to a browser that takes them; the
# originals stay for one that does not.
foreach(name index.html ${PROGRAM}.js ${PROGRAM}.wasm qtloader.js kitwork_page.js kitwork.svg)
    execute_process(COMMAND gzip -9 -n -k -f "${DIR}/${name}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip failed on ${name}")
    endif()
    execute_process(COMMAND brotli -q 11 -k -f "${DIR}/${name}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "brotli failed on ${name}")
    endif()
endforeach()
