# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Vestaran Kitwork developers

# What the two systems do differently is how the program is installed and
# packaged: a Debian package with a desktop entry on Linux; on Windows an
# installer and a portable zip that carry every DLL beside the program,
# since Windows has no Qt and no MinGW runtime of its own.

# The release date of this version: the date of its entry at the top of the
# changelog, which must be this version's.
function(kitwork_release_date out)
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog lines)
    list(GET lines 0 first)
    if(NOT first MATCHES "^kitwork \\(${PROJECT_VERSION}\\) ")
        message(FATAL_ERROR "packaging/changelog does not start with an entry for version ${PROJECT_VERSION}")
    endif()
    foreach(line IN LISTS lines)
        if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
            set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
            list(FIND months ${CMAKE_MATCH_2} month)
            math(EXPR month "${month} + 1")
            set(day ${CMAKE_MATCH_1})
            foreach(part month day)
                if(${part} LESS 10)
                    set(${part} 0${${part}})
                endif()
            endforeach()
            set(${out} ${CMAKE_MATCH_3}-${month}-${day} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "packaging/changelog's first entry has no date")
endfunction()

# The packages' folders get one mode, whatever the umask, and what the
# packages' containers take from the packer is made the same for all.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/staged_folder_modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/strip_nondeterminism.cmake)
find_program(KITWORK_STRIP_NONDETERMINISM strip-nondeterminism)
set(CPACK_KITWORK_STRIP_NONDETERMINISM ${KITWORK_STRIP_NONDETERMINISM})

if(WIN32)
    # A window program: no console window opens beside it.
    set_target_properties(kitwork PROPERTIES WIN32_EXECUTABLE ON)
    # The icon Windows shows for the program, and its version.
    configure_file(${PROJECT_SOURCE_DIR}/app/art/kitwork.rc.in ${PROJECT_BINARY_DIR}/kitwork.rc @ONLY)
    target_sources(kitwork PRIVATE ${PROJECT_BINARY_DIR}/kitwork.rc)
    install(TARGETS kitwork RUNTIME DESTINATION .)

    # Qt finds its plugins in folders beside the program.
    foreach(library Core Gui Widgets)
        install(FILES $<TARGET_FILE:Qt6::${library}> DESTINATION .)
    endforeach()
    install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
    foreach(runtime libgcc_s_seh-1.dll libssp-0.dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "The MinGW runtime ${runtime} was not found")
        endif()
        install(FILES ${path} DESTINATION .)
    endforeach()

    # The licences under which the DLLs are passed on, and where their
    # sources are: beside them, in both packages.
    get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
    if(NOT EXISTS "${qt_prefix}/licenses/LGPL-3.0-only.txt")
        message(FATAL_ERROR "Qt's licence texts are not in ${qt_prefix}/licenses: build Qt with scripts/windows_qt.sh")
    endif()
    foreach(package qt6-base-dev gcc-mingw-w64-x86-64-posix-runtime mingw-w64-common)
        execute_process(COMMAND dpkg-query -W -f=\${Version}\\n ${package}
                        OUTPUT_VARIABLE version_${package} RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "Debian's ${package} is not installed; its version goes into the package's notice")
        endif()
        # With the arm64 build's packages beside, dpkg names one line per
        # architecture; multiarch keeps their versions equal.
        string(REGEX MATCH "^[^\n]*" version_${package} "${version_${package}}")
    endforeach()
    # GMP and MPFR are linked into the program; what passing them on needs
    # comes from the prefix that scripts/gmp_mpfr.sh windows built them into.
    get_filename_component(gmp_mpfr_prefix "${MPFR_INCLUDE_DIR}/.." ABSOLUTE)
    if(NOT EXISTS "${gmp_mpfr_prefix}/licenses/MPFR/COPYING.LESSER")
        message(FATAL_ERROR "GMP's and MPFR's licence texts are not in ${gmp_mpfr_prefix}/licenses: "
                            "build them with scripts/gmp_mpfr.sh windows")
    endif()
    foreach(library gmp mpfr)
        # The source package's version, which is what "apt-get source" takes.
        execute_process(COMMAND dpkg-query -W -f=\${source:Version}\\n lib${library}-dev
                        OUTPUT_VARIABLE source_version RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "Debian's lib${library}-dev is not installed; its version goes into the package's notice")
        endif()
        string(REGEX MATCH "^[^\n]*" source_version "${source_version}")
        string(TOUPPER ${library} name)
        set(KITWORK_${name}_SOURCE_VERSION ${source_version})
        string(REGEX REPLACE "^[0-9]+:" "" upstream "${source_version}")
        string(REGEX REPLACE "[+-].*" "" KITWORK_${name}_VERSION "${upstream}")
    endforeach()
    set(KITWORK_QT_VERSION ${Qt6_VERSION})
    set(KITWORK_QT_SOURCE_VERSION ${version_qt6-base-dev})
    set(KITWORK_GCC_MINGW_VERSION ${version_gcc-mingw-w64-x86-64-posix-runtime})
    set(KITWORK_MINGW_VERSION ${version_mingw-w64-common})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows-notice.txt.in ${PROJECT_BINARY_DIR}/THIRD-PARTY.txt
                   @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/THIRD-PARTY.txt ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
    install(DIRECTORY ${qt_prefix}/licenses/ DESTINATION licenses/Qt PATTERN .complete EXCLUDE)
    install(DIRECTORY ${gmp_mpfr_prefix}/licenses/GMP ${gmp_mpfr_prefix}/licenses/MPFR DESTINATION licenses)
    install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses/MinGW RENAME gcc-runtime.txt)
    install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses/MinGW RENAME GPL-3.txt)
    install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licenses/MinGW
            RENAME mingw-w64-runtime.txt)

    set(CPACK_GENERATOR NSIS ZIP)
    set(CPACK_PACKAGE_FILE_NAME kitwork-${PROJECT_VERSION}-win64)
    # Every staged file set is checked against the DLLs its programs import,
    # and for the loader's protections.
    list(APPEND CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/check_pe_files.cmake)
    set(CPACK_KITWORK_OBJDUMP ${CMAKE_OBJDUMP})
    # A fixed folder and registry key, so an upgrade replaces the earlier
    # version instead of installing beside it.
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "Vestaran Kitwork")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Vestaran Kitwork")
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_PACKAGE_NAME "Vestaran Kitwork")
    set(CPACK_NSIS_DISPLAY_NAME "Vestaran Kitwork")
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/art/kitwork.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/art/kitwork.ico)
    set(CPACK_NSIS_INSTALLED_ICON_NAME kitwork.exe)
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_PACKAGE_EXECUTABLES kitwork "Vestaran Kitwork")
    set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
    # makensis's configuration for this package: a 64-bit installer.
    set(CPACK_KITWORK_NSIS_CONFIG_DIR ${PROJECT_SOURCE_DIR}/packaging/nsis)
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
else()
    include(GNUInstallDirs)
    set(id example.vestaran.Kitwork)
    kitwork_release_date(KITWORK_RELEASE_DATE)
    # One package for each Debian release, built on that release against its
    # Qt: the release is in the version as in Debian's own stable updates
    # (1.0.0+deb12u1, 1.0.0+deb13u1), so both sit in one archive, the later
    # release's sorts later and upgrading the system upgrades the program.
    # The changelog stays the source's: an entry for the rebuild would need
    # a date of its own, later than the release's, and no clock goes into a
    # package.
    cmake_host_system_information(RESULT distro QUERY DISTRIB_ID DISTRIB_VERSION_ID)
    list(GET distro 0 distro_id)
    list(GET distro 1 distro_release)
    if(distro_id STREQUAL "debian" AND distro_release MATCHES "^[0-9]+$")
        set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION}+deb${distro_release}u1)
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/packaging/kitwork.1.in ${PROJECT_BINARY_DIR}/kitwork.1 @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/${id}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${id}.metainfo.xml
                   @ONLY)
    # Debian wants its manual pages and changelogs compressed, without a
    # time stamp in the file.
    foreach(file kitwork.1 changelog)
        set(source ${PROJECT_BINARY_DIR}/kitwork.1)
        if(file STREQUAL "changelog")
            set(source ${PROJECT_SOURCE_DIR}/packaging/changelog)
        endif()
        add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${file}.gz
                           COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PROJECT_BINARY_DIR}/packaging/${file}
                           COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/packaging/${file}
                           DEPENDS ${source} VERBATIM)
        list(APPEND compressed ${PROJECT_BINARY_DIR}/packaging/${file}.gz)
    endforeach()
    add_custom_target(kitwork_packaging ALL DEPENDS ${compressed})

    install(TARGETS kitwork RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/app/art/kitwork.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES ${PROJECT_BINARY_DIR}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/kitwork.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
                  ${PROJECT_SOURCE_DIR}/README.md
            DESTINATION ${CMAKE_INSTALL_DOCDIR})

    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # The libraries alone do not bring the platform plugins that open a window.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_PACKAGE_DESCRIPTION
        "Vestaran Kitwork is a single-window utility for players of a multiplayer\n\
kingdom-strategy game. Pages and reports copied out of the game are pasted\n\
into it as plain text; it turns them into figures, into text for a message\n\
board, and into the inputs of an attack calculator: kingdom totals,\n\
averages and rankings with a forum report, province reports turned into\n\
forum text, and the defence points of an opponent with the army that beats\n\
them.")
endif()

set(CPACK_PACKAGE_NAME kitwork)
set(CPACK_PACKAGE_VENDOR "The Vestaran Kitwork developers")
set(CPACK_PACKAGE_CONTACT "The Vestaran Kitwork developers <kitwork@vestaran.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kingdom figures, forum texts and attack calculations from game reports")
set(CPACK_STRIP_FILES ON)
# What each generator does differently (cmake/cpack_generator.cmake), and the
# time every package gives its files.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_generator.cmake)
set(CPACK_KITWORK_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)
