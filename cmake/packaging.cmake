# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Binary packages, made by CPack (`cmake --workflow --preset package`):
#
#   libzintu1      the shared library (libzintu.so.1*) and the licence
#   libzintu-dev   headers, libzintu.so, libzintu.a, CMake package, zintu.pc,
#                  man page
#
# as .deb and .rpm. A build tree holds one variant, and the rpm wants another
# library directory than Debian's multiarch one, so this tree (the shared
# library for the .deb) builds three companion trees beside it: the static
# library for the .deb, and both libraries for the .rpm. CPack installs from
# the pair that suits each generator (packaging-generator.cmake.in).
if(NOT zintu_type STREQUAL "SHARED_LIBRARY" OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  message(FATAL_ERROR "ZINTU_PACKAGE: configure a shared Linux build "
                      "(-DBUILD_SHARED_LIBS=ON); it builds the static library beside it.")
endif()
if(NOT ZINTU_INSTALL)
  message(FATAL_ERROR "ZINTU_PACKAGE needs ZINTU_INSTALL=ON")
endif()

set(ZINTU_PACKAGE_GENERATORS "DEB;RPM" CACHE STRING "CPack generators for the binary packages")
set(zintu_debian_dir ${PROJECT_SOURCE_DIR}/cmake/debian)
set(zintu_pkg_dir ${PROJECT_BINARY_DIR}/packaging)
set(zintu_maintainer "The zintu authors <maintainers@zintu.example>")
set(zintu_runtime_name libzintu${ZINTU_SOVERSION})

# The packages' timestamps: the last commit's date, so two runs on one commit
# give the same bytes. An exported SOURCE_DATE_EPOCH wins; a tree unpacked
# from the source tarball has git archive's file times, the commit's too.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(zintu_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE zintu_epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE)
  else()
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt zintu_epoch "%s" UTC)
  endif()
endif()
if(NOT zintu_epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "ZINTU_PACKAGE: no date for the packages (SOURCE_DATE_EPOCH '${zintu_epoch}')")
endif()

# --- the companion trees -------------------------------------------------
# Forward what decides the binaries; the rest is fixed for a release build.
include(ExternalProject)
set(zintu_forward "")
string(TOUPPER "${CMAKE_BUILD_TYPE}" zintu_config)
foreach(
  var IN
  ITEMS CMAKE_BUILD_TYPE
        CMAKE_C_COMPILER
        CMAKE_CXX_COMPILER
        CMAKE_TOOLCHAIN_FILE
        CMAKE_C_FLAGS
        CMAKE_CXX_FLAGS
        CMAKE_C_FLAGS_${zintu_config}
        CMAKE_CXX_FLAGS_${zintu_config}
        CMAKE_SHARED_LINKER_FLAGS
        CMAKE_INSTALL_PREFIX
        ZINTU_WARNINGS_AS_ERRORS)
  if(DEFINED ${var})
    list(APPEND zintu_forward "-D${var}:STRING=${${var}}")
  endif()
endforeach()
list(APPEND zintu_forward -DBUILD_TESTING:BOOL=OFF -DZINTU_BUILD_EXAMPLES:BOOL=OFF
     -DZINTU_PACKAGE:BOOL=OFF)

# rpm distributions put 64-bit libraries in lib64 and 32-bit ones in lib;
# their shared libraries are executable, which rpm's dependency finder needs.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(zintu_rpm_libdir lib64)
else()
  set(zintu_rpm_libdir lib)
endif()
set(zintu_tree_deb-static -DBUILD_SHARED_LIBS:BOOL=OFF -DCMAKE_INSTALL_LIBDIR:STRING=${CMAKE_INSTALL_LIBDIR})
set(zintu_tree_rpm-shared -DBUILD_SHARED_LIBS:BOOL=ON -DCMAKE_INSTALL_LIBDIR:STRING=${zintu_rpm_libdir}
                          -DCMAKE_INSTALL_SO_NO_EXE:BOOL=OFF)
set(zintu_tree_rpm-static -DBUILD_SHARED_LIBS:BOOL=OFF -DCMAKE_INSTALL_LIBDIR:STRING=${zintu_rpm_libdir})
set(zintu_trees deb-static)
if("RPM" IN_LIST ZINTU_PACKAGE_GENERATORS)
  list(APPEND zintu_trees rpm-shared rpm-static)
endif()
foreach(tree IN LISTS zintu_trees)
  ExternalProject_Add(
    zintu-${tree}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${zintu_pkg_dir}/${tree}
    PREFIX ${zintu_pkg_dir}/stamps
    CMAKE_CACHE_ARGS ${zintu_forward} ${zintu_tree_${tree}}
    INSTALL_COMMAND ""
    # Its own build knows when the sources changed.
    BUILD_ALWAYS ON)
endforeach()

# --- files only the packages carry ---------------------------------------
# Debian wants the licence as /usr/share/doc/PACKAGE/copyright (machine-
# readable) with a changelog beside it in every package; rpm marks it as a
# licence in /usr/share/licenses/PACKAGE. None of it is in a plain install.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE zintu_licence)
string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" zintu_licence "${zintu_licence}")
string(REGEX REPLACE "\n+$" "" zintu_licence "${zintu_licence}")
string(REPLACE "\n\n" "\n.\n" zintu_licence "${zintu_licence}")
string(REPLACE "\n" "\n " zintu_licence " ${zintu_licence}")
file(
  WRITE ${zintu_pkg_dir}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: ${PROJECT_NAME}\n" "Upstream-Contact: ${zintu_maintainer}\n"
  "Source: ${PROJECT_HOMEPAGE_URL}\n\n" "Files: *\n" "Copyright: 2026 The zintu authors\n"
  "License: MIT\n${zintu_licence}\n")

set(zintu_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${zintu_epoch})
string(TIMESTAMP zintu_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${zintu_saved_epoch}")
file(
  WRITE ${zintu_pkg_dir}/changelog
  "${PROJECT_NAME} (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
  "  * Release ${PROJECT_VERSION}. CHANGELOG.md in the source release says what\n"
  "    changed.\n\n" " -- ${zintu_maintainer}  ${zintu_changelog_date}\n")

foreach(package IN ITEMS ${zintu_runtime_name} libzintu-dev)
  if(package STREQUAL zintu_runtime_name)
    set(component DebRuntimeDoc)
  else()
    set(component DebDevDoc)
  endif()
  set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
  install(FILES ${zintu_pkg_dir}/copyright ${zintu_pkg_dir}/changelog DESTINATION ${docdir}
          COMPONENT ${component} EXCLUDE_FROM_ALL)
  if(EXISTS ${zintu_debian_dir}/${package}.lintian-overrides)
    install(FILES ${zintu_debian_dir}/${package}.lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ${package}
            COMPONENT ${component} EXCLUDE_FROM_ALL)
  endif()
endforeach()
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/licenses/${zintu_runtime_name}
        COMPONENT RpmRuntimeDoc EXCLUDE_FROM_ALL)


# --- CPack ----------------------------------------------------------------
set(CPACK_GENERATOR "${ZINTU_PACKAGE_GENERATORS}")
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The zintu authors")
set(CPACK_PACKAGE_CONTACT "${zintu_maintainer}")
# No CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack would put that one line above
# each package's own, and Debian's first line is the package's summary.
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 1)
set(CPACK_PROJECT_CONFIG_FILE ${zintu_pkg_dir}/generator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/packaging-stage.cmake)
set(ZINTU_PACKAGE_EPOCH ${zintu_epoch})
set(ZINTU_PACKAGE_STRIP ${CMAKE_STRIP})
set(zintu_main_tree ${PROJECT_BINARY_DIR})
configure_file(${PROJECT_SOURCE_DIR}/cmake/packaging-generator.cmake.in ${CPACK_PROJECT_CONFIG_FILE}
               @ONLY)

set(zintu_description_runtime
    "It decides whether a text is an IPv4 address in numbers-and-dots notation
 and, when it is, gives the address in network byte order. This package holds
 the shared library.")
set(zintu_description_dev
    "It decides whether a text is an IPv4 address in numbers-and-dots notation
 and, when it is, gives the address in network byte order. This package holds
 the header, the shared and the static library to link with, the CMake
 package, the pkg-config file and the manual page.")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${zintu_runtime_name})
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "${PROJECT_DESCRIPTION} (shared library)\n ${zintu_description_runtime}")
# Hand-kept: a new routine's symbol is added with the version that brings it.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${zintu_debian_dir}/shlibs ${zintu_debian_dir}/symbols
                                               ${zintu_debian_dir}/triggers)
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libzintu-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${zintu_runtime_name} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEV_DESCRIPTION "${PROJECT_DESCRIPTION} (development files)\n ${zintu_description_dev}")

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_GROUP "System Environment/Libraries")
set(CPACK_RPM_PACKAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RPM_RUNTIME_PACKAGE_NAME ${zintu_runtime_name})
set(CPACK_RPM_RUNTIME_PACKAGE_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RPM_RUNTIME_PACKAGE_DESCRIPTION "zintu: ${zintu_description_runtime}")
set(CPACK_RPM_RUNTIME_USER_FILELIST
    "%license %{_datadir}/licenses/${zintu_runtime_name}/LICENSE")
set(CPACK_RPM_DEV_PACKAGE_NAME zintu-devel)
set(CPACK_RPM_DEV_PACKAGE_SUMMARY "${PROJECT_DESCRIPTION} (development files)")
set(CPACK_RPM_DEV_PACKAGE_DESCRIPTION "zintu: ${zintu_description_dev}")
set(CPACK_RPM_DEV_PACKAGE_GROUP "Development/Libraries")
set(CPACK_RPM_DEV_PACKAGE_REQUIRES "${zintu_runtime_name} = ${PROJECT_VERSION}-1")
# Directories the system owns already; the packages own only their own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/man /usr/share/man/man3 /usr/share/licenses /usr/${zintu_rpm_libdir}/cmake
    /usr/${zintu_rpm_libdir}/pkgconfig)
# rpmbuild takes its dates and host from here, not from the clock.
set(CPACK_RPM_SPEC_MORE_DEFINE
    "%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define source_date_epoch_from_changelog 0
%define _buildhost reproducible
%define _build_id_links none
%define __brp_compress /bin/true")

include(CPack)
cpack_add_component_group(runtime)
cpack_add_component_group(dev)
cpack_add_component(Runtime GROUP runtime)
cpack_add_component(DebRuntimeDoc GROUP runtime)
cpack_add_component(RpmRuntimeDoc GROUP runtime)
cpack_add_component(Development GROUP dev)
cpack_add_component(DebDevDoc GROUP dev)
