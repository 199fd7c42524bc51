# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# Read by CPack once per generator.

# Every file in a package carries one time, SOURCE_DATE_EPOCH: the caller's,
# or else the time of the commit the source is at, so that packing the same
# commit again gives the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_KITWORK_SOURCE_DIR}" log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${CPACK_KITWORK_SOURCE_DIR} is no git checkout: "
                            "set SOURCE_DATE_EPOCH to the time of the source's release")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

# The installer's file name says what it is; the zip unpacks into a folder of
# its own name, to run from there.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
    set(ENV{NSISCONFDIR} "${CPACK_KITWORK_NSIS_CONFIG_DIR}")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
