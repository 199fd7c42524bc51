# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# Run by CPack after it has made the packages. What CPack's containers take
# from the machine and the packer, Debian's strip-nondeterminism (the tool
# Debian's own packages go through) sets to fixed values: in the Debian
# package's ar container, the members' owners and modes, which CPack takes
# from its temporary files and so from the umask; in the zip, the order of
# the files (CPack's is the order the file system lists a folder in), the
# packer's user and group ids, and the time of day in the packer's time zone.
# Times become SOURCE_DATE_EPOCH (cmake/cpack_generator.cmake). The
# installer has none of these (packaging/nsis/nsisconf.nsh).

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        # The ar normalizer is one that has to be asked for.
        set(normalizer --type ar --normalizers=+ar)
    elseif(package MATCHES "\\.zip$")
        set(normalizer --type zip)
    else()
        continue()
    endif()
    if(NOT CPACK_KITWORK_STRIP_NONDETERMINISM)
        message(FATAL_ERROR "strip-nondeterminism was not found when the build was configured; "
                            "install Debian's strip-nondeterminism and configure again")
    endif()
    execute_process(COMMAND ${CPACK_KITWORK_STRIP_NONDETERMINISM} ${normalizer}
                            --timestamp $ENV{SOURCE_DATE_EPOCH} "${package}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "strip-nondeterminism failed on ${package}")
    endif()
endforeach()
