# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Installs the library the way system libraries are found: headers, the
# versioned library, a CMake package, a pkg-config file, the man page and the
# licence.
#
# A shared and a static build may be installed into one prefix, in either
# order, as a -dev package ships both: each writes its own export file
# (zintu-shared-targets.cmake or zintu-static-targets.cmake) and the files
# they share are the same from either build. zintuConfig.cmake picks one.
#
# Components, for packages: Runtime is what a program run needs (the
# versioned shared library), Development the rest; the licence is Licence,
# since each package format puts it in a place of its own.
include(CMakePackageConfigHelpers)

set(ZINTU_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/zintu
    CACHE STRING "Where the CMake package goes, below the prefix")

# zintu_type: the library's target type, read where the target is made.
if(zintu_type STREQUAL "SHARED_LIBRARY")
  set(zintu_variant shared)
else()
  set(zintu_variant static)
endif()

install(
  TARGETS zintu
  EXPORT zintu-${zintu_variant}-targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)

install(
  EXPORT zintu-${zintu_variant}-targets
  NAMESPACE zintu::
  DESTINATION ${ZINTU_INSTALL_CMAKEDIR}
  COMPONENT Development)

configure_package_config_file(cmake/zintuConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/zintuConfig.cmake
                              INSTALL_DESTINATION ${ZINTU_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zintuConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zintuConfig.cmake ${PROJECT_BINARY_DIR}/zintuConfigVersion.cmake
        DESTINATION ${ZINTU_INSTALL_CMAKEDIR} COMPONENT Development)

# zintu.pc finds the prefix from its own place, so the installed tree can be
# moved and `cmake --install --prefix` needs no reconfiguring.
set(zintu_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${zintu_pc_dir}")
  set(zintu_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH zintu_pc_up "/root/${zintu_pc_dir}" "/root")
  string(REGEX REPLACE "/$" "" zintu_pc_up "${zintu_pc_up}")
  set(zintu_pc_prefix "\${pcfiledir}/${zintu_pc_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(zintu_pc_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(zintu_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
configure_file(cmake/zintu.pc.in ${PROJECT_BINARY_DIR}/zintu.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zintu.pc DESTINATION ${zintu_pc_dir} COMPONENT Development)

configure_file(man/zintu_net_aton.3.in ${PROJECT_BINARY_DIR}/man/zintu_net_aton.3 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/man/zintu_net_aton.3 DESTINATION ${CMAKE_INSTALL_MANDIR}/man3
        COMPONENT Development)

# A parent that included GNUInstallDirs first has CMAKE_INSTALL_DOCDIR naming
# its own documentation directory; zintu's licence goes beside, not into it.
if(PROJECT_IS_TOP_LEVEL)
  set(zintu_docdir ${CMAKE_INSTALL_DOCDIR})
else()
  set(zintu_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME})
endif()
install(FILES LICENSE DESTINATION ${zintu_docdir} COMPONENT Licence)
