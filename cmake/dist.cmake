# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Writes OUTPUT_DIR/NAME.tar.gz, the committed tree at HEAD below NAME/, and
# NAME.tar.gz.sha256 beside it. git archive and gzip -n make the same bytes
# from the same commit, whenever and wherever they run.
#
#   cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -DNAME=zintu-X.Y.Z -P dist.cmake
foreach(var SOURCE_DIR OUTPUT_DIR NAME)
  if(NOT ${var})
    message(FATAL_ERROR "dist.cmake: ${var} is not set")
  endif()
endforeach()

find_program(GIT_EXECUTABLE git)
find_program(GZIP_EXECUTABLE gzip)
if(NOT GIT_EXECUTABLE OR NOT GZIP_EXECUTABLE)
  message(FATAL_ERROR "dist: needs git and gzip")
endif()
execute_process(
  COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --show-toplevel
  OUTPUT_VARIABLE top
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status
  ERROR_QUIET)
file(REAL_PATH "${SOURCE_DIR}" source_real)
if(status OR NOT top)
  message(FATAL_ERROR "dist: ${SOURCE_DIR} is not a git checkout; a release is made from one")
endif()
file(REAL_PATH "${top}" top_real)
if(NOT top_real STREQUAL source_real)
  message(FATAL_ERROR "dist: ${SOURCE_DIR} is not the top of its git checkout (${top})")
endif()

execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} status --porcelain
                        --untracked-files=no OUTPUT_VARIABLE changes)
if(changes)
  message(WARNING "dist: the tarball holds HEAD; uncommitted changes are left out:\n${changes}")
endif()

set(tarball ${OUTPUT_DIR}/${NAME}.tar.gz)
execute_process(
  COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} archive --format=tar --prefix=${NAME}/ HEAD
  COMMAND ${GZIP_EXECUTABLE} -n -9
  OUTPUT_FILE ${tarball}.tmp
  RESULTS_VARIABLE statuses)
if(NOT statuses STREQUAL "0;0")
  file(REMOVE ${tarball}.tmp)
  message(FATAL_ERROR "dist: git archive | gzip failed (${statuses})")
endif()
file(RENAME ${tarball}.tmp ${tarball})

# The format sha256sum -c reads: the digest, two spaces, the file name.
file(SHA256 ${tarball} digest)
file(WRITE ${tarball}.sha256 "${digest}  ${NAME}.tar.gz\n")
message(STATUS "dist: ${tarball}")
message(STATUS "dist: ${tarball}.sha256")
