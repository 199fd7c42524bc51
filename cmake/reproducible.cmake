# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# The same source gives the same packages, byte for byte, wherever and
# whenever it is built: nothing of the build's folders, clock, time zone,
# umask or locale goes into what it makes (docs/architecture.md, "Packages
# anyone can rebuild"). The browser build's product is a site folder, not a
# package, and is left as it is.
if(EMSCRIPTEN)
    return()
endif()

# Debug information, __FILE__ and the like name the source folder "." and
# the build folder "./build", wherever they are. GCC takes the last map that
# matches, so the build folder's wins when it lies inside the source folder.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=./build)
# moc's output includes the header it was made from by a path relative to
# itself, which runs from the build folder to the source folder and so
# depends on where each is; with a path prefix it includes the header through
# the include path, which the maps above cover.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
if(WIN32)
    # The linker would otherwise stamp the time of the link into every
    # program's and library's header.
    add_link_options(LINKER:--no-insert-timestamp)
endif()
