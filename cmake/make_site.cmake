# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# Lays out the browser build's site in DIR from the built PROGRAM (run by
# kitwork_site in cmake/browser.cmake): nothing in it needs a server of its
# own, so any static web host can serve the folder as it is.
#
# Every file the page loads is named by its content (name.<12 hex>.ext), so
# a host or a cache may keep it for ever and a page never meets a file of
# another version; only the page (index.html), the worker's first line
# (kitwork-sw.js) and the licence texts keep their names, and the worker
# lists every file with its content's hash, so that it keeps only whole
# versions.

file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}/licenses")

# name.ext -> name.<hash of content>.ext, beside the original.
function(content_name source name out)
    file(SHA256 "${source}" sha)
    string(SUBSTRING "${sha}" 0 12 short)
    string(REGEX REPLACE "^([^.]*)\\.(.*)$" "\\1.${short}.\\2" hashed "${name}")
    file(COPY_FILE "${source}" "${DIR}/${hashed}")
    set(${out} "${hashed}" PARENT_SCOPE)
endfunction()

# The program's loader script and module are fetched by one name with two
# endings, so they share a name made of both their contents.
file(SHA256 "${BUILD}/${PROGRAM}.js" js_sha)
file(SHA256 "${BUILD}/${PROGRAM}.wasm" wasm_sha)
string(SHA256 pair_sha "${js_sha}${wasm_sha}")
string(SUBSTRING "${pair_sha}" 0 12 pair_short)
set(PROGRAM_FILES "${PROGRAM}.${pair_short}")
file(COPY_FILE "${BUILD}/${PROGRAM}.js" "${DIR}/${PROGRAM_FILES}.js")
file(COPY_FILE "${BUILD}/${PROGRAM}.wasm" "${DIR}/${PROGRAM_FILES}.wasm")

content_name("${QT_PREFIX}/plugins/platforms/qtloader.js" qtloader.js QTLOADER)
content_name("${SOURCE}/web/kitwork_page.js" kitwork_page.js PAGE_SCRIPT)
content_name("${SOURCE}/app/art/kitwork.svg" kitwork.svg ICON_SVG)
foreach(size 180 192 512)
    content_name("${SOURCE}/app/art/web/kitwork-${size}.png" kitwork-${size}.png ICON_${size})
endforeach()
configure_file("${SOURCE}/web/kitwork.webmanifest.in" "${DIR}/manifest.tmp" @ONLY)
content_name("${DIR}/manifest.tmp" kitwork.webmanifest MANIFEST)
file(REMOVE "${DIR}/manifest.tmp")

# What the module carries: the program's licence, Qt's and that of the code
# built into Qt, GMP's and MPFR's, emscripten's runtime libraries', and
# the Liberation fonts'; with a page of its own that lists them, since not
# every host lists a folder.
file(COPY "${SOURCE}/LICENSE" DESTINATION "${DIR}/licenses")
file(COPY "${QT_PREFIX}/licenses/" DESTINATION "${DIR}/licenses/Qt" PATTERN ".*" EXCLUDE)
file(COPY "${GMP_MPFR_PREFIX}/licenses/" DESTINATION "${DIR}/licenses")
file(COPY_FILE /usr/share/doc/emscripten/copyright "${DIR}/licenses/emscripten-copyright.txt")
file(COPY_FILE /usr/share/doc/fonts-liberation/copyright "${DIR}/licenses/fonts-liberation-copyright.txt")
file(GLOB_RECURSE licence_files RELATIVE "${DIR}/licenses" "${DIR}/licenses/*")
list(SORT licence_files)
set(LICENCE_LINKS "")
foreach(licence IN LISTS licence_files)
    string(APPEND LICENCE_LINKS "<li><a href=\"${licence}\">${licence}</a></li>\n")
endforeach()
configure_file("${SOURCE}/web/licenses.html.in" "${DIR}/licenses/index.html" @ONLY)

# The site's build is named by every file the page comes with and by the
# page itself, as it is before the name is written into it.
set(BUILD_ID "")
file(READ "${SOURCE}/web/index.html.in" page)
string(CONFIGURE "${page}" unnamed @ONLY)
file(GLOB_RECURSE site_files RELATIVE "${DIR}" "${DIR}/*")
list(SORT site_files)
set(contents "${unnamed}")
foreach(name IN LISTS site_files)
    file(SHA256 "${DIR}/${name}" sha)
    string(APPEND contents "${name} ${sha}\n")
endforeach()
string(SHA256 build_sha "${contents}")
string(SUBSTRING "${build_sha}" 0 12 BUILD_ID)
string(CONFIGURE "${page}" named @ONLY)
file(WRITE "${DIR}/index.html" "${named}")

# The worker's list: the page and each licence text by the address a link
# gives it (a folder's page by the folder), every other file by its name.
set(FILES "[\n")
set(FRESH "[")
foreach(name IN ITEMS index.html LISTS site_files)
    file(SHA256 "${DIR}/${name}" sha)
    set(address "${name}")
    if(name STREQUAL "index.html")
        set(address "./")
    elseif(name MATCHES "^(.*/)index\\.html$")
        set(address "${CMAKE_MATCH_1}")
    endif()
    string(APPEND FILES "    [\"${address}\", \"${sha}\"],\n")
    if(NOT name MATCHES "\\.[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]\\.")
        string(APPEND FRESH "\"${address}\", ")
    endif()
endforeach()
string(APPEND FILES "]")
string(REGEX REPLACE ", $" "" FRESH "${FRESH}")
string(APPEND FRESH "]")
set(BUILD "${BUILD_ID}")
configure_file("${SOURCE}/web/kitwork_worker.js.in" "${DIR}/worker.tmp" @ONLY)
content_name("${DIR}/worker.tmp" kitwork-worker.js WORKER)
file(REMOVE "${DIR}/worker.tmp")
# The worker's script by the name the page registers, which never changes:
# the browser fetches it on each visit to see whether there is a new
# version, so it is one line that names the rest by its content.
configure_file("${SOURCE}/web/kitwork_sw.js.in" "${DIR}/kitwork-sw.js" @ONLY)

# Copies a host can send as they are to a browser that takes them; the
# originals stay for one that does not. The icons' PNG is compressed already.
foreach(name IN ITEMS index.html kitwork-sw.js ${WORKER} LISTS site_files)
    if(name MATCHES "\\.png$")
        continue()
    endif()
    execute_process(COMMAND gzip -9 -n -k -f "${DIR}/${name}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip failed on ${name}")
    endif()
    execute_process(COMMAND brotli -q 11 -k -f "${DIR}/${name}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "brotli failed on ${name}")
    endif()
endforeach()
