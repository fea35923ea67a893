# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it packs them, for either
# generator, so the packages do not depend on when, or with which umask,
# they were built:
# - strips the libraries as Debian's dh_strip does (no .comment, no .note;
#   deterministic archive headers);
# - compresses the man page and Debian's changelogs with gzip -n (no name or
#   time inside);
# - gives every file and directory a plain mode and the commit's time.
if(NOT ZINTU_PACKAGE_EPOCH OR NOT ZINTU_PACKAGE_STRIP OR NOT CPACK_TEMPORARY_DIRECTORY)
  message(FATAL_ERROR "packaging-stage.cmake: run by CPack, from zintu's packaging setup")
endif()

function(zintu_stage_run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR "packaging-stage.cmake: ${what} failed: ${status}")
  endif()
endfunction()

set(strip_common --remove-section=.comment --remove-section=.note)
zintu_stage_run(
  "strip" find "${CPACK_TEMPORARY_DIRECTORY}" -type f -name "libzintu.so.*" -exec ${ZINTU_PACKAGE_STRIP}
  ${strip_common} --strip-unneeded {} +)
zintu_stage_run(
  "strip" find "${CPACK_TEMPORARY_DIRECTORY}" -type f -name "libzintu.a" -exec ${ZINTU_PACKAGE_STRIP}
  ${strip_common} --strip-debug --enable-deterministic-archives {} +)
zintu_stage_run(
  "gzip" find "${CPACK_TEMPORARY_DIRECTORY}" -type f ( -path "*/share/man/man3/*.3" -o -path
  "*/share/doc/*/changelog" ) -exec gzip -9nf {} +)
zintu_stage_run(
  "setting modes and times" find "${CPACK_TEMPORARY_DIRECTORY}" -mindepth 1 ( -type d -exec chmod
  0755 {} + ) , ( -type f ! -perm -u+x -exec chmod 0644 {} + ) , ( -type f -perm -u+x -exec chmod 0755
  {} + ) , -exec touch -h -d @${ZINTU_PACKAGE_EPOCH} {} +)
