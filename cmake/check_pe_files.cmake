# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# Run by CPack on the staged files before it packs them: every DLL that the
# program, the Qt libraries or the plugins import must either be shipped
# beside the program or be part of every Windows 10 and 11. A DLL missing
# here would only show up on a user's machine, as a program that won't start.
# And each of them must take the protections the Windows loader gives
# (cmake/hardening.cmake): its place in memory chosen at random anywhere in
# the 64-bit space, which needs its relocations, and no code run from data.

cmake_policy(SET CMP0057 NEW)

set(windows_dlls
    advapi32 authz bcrypt comctl32 comdlg32 crypt32 d2d1 d3d11 d3d12 d3d9 dwmapi dwrite dxgi gdi32
    imm32 kernel32 mpr msvcrt netapi32 ntdll ole32 oleaut32 rpcrt4 secur32 setupapi shcore shell32
    shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32)

set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE programs "${stage}/*.exe")
if(NOT programs)
    message(FATAL_ERROR "No program was staged under ${stage}")
endif()
file(GLOB_RECURSE pe_files "${stage}/*.exe" "${stage}/*.dll")

foreach(program IN LISTS programs)
    get_filename_component(folder "${program}" DIRECTORY)
    file(GLOB shipped RELATIVE "${folder}" "${folder}/*.dll")
    string(TOLOWER "${shipped}" shipped)
    foreach(file IN LISTS pe_files)
        execute_process(COMMAND ${CPACK_KITWORK_OBJDUMP} -p "${file}" OUTPUT_VARIABLE dump
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "Could not read the imports of ${file}")
        endif()
        file(RELATIVE_PATH shown "${stage}" "${file}")
        foreach(flag DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT)
            if(NOT dump MATCHES "\n[ \t]+${flag}\n")
                message(FATAL_ERROR "${shown} is not marked ${flag}")
            endif()
        endforeach()
        if(NOT dump MATCHES "Base Relocation Directory \\[\\.reloc\\]")
            message(FATAL_ERROR "${shown} has no relocations, so it cannot be loaded at a random place")
        endif()
        string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
        foreach(import IN LISTS imports)
            string(REGEX REPLACE "DLL Name: " "" name "${import}")
            string(STRIP "${name}" name)
            string(TOLOWER "${name}" name)
            string(REGEX REPLACE "\\.dll$" "" base "${name}")
            if(NOT name IN_LIST shipped AND NOT base IN_LIST windows_dlls AND NOT base MATCHES "^api-ms-win-")
                message(FATAL_ERROR "${shown} needs ${name}, which is neither shipped nor part of Windows")
            endif()
        endforeach()
    endforeach()
    list(LENGTH pe_files count)
    message(STATUS "Every DLL that the ${count} programs and libraries import is shipped or part of Windows, "
                   "and each takes the loader's address-space randomisation and data execution prevention")
endforeach()
