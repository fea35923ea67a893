# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Runs PROGRAM (null_text.c) under EMULATOR and checks that it ended through
# the C library's assertion report, newlib's and picolibc's layout, naming
# the reader's file, LINE (the line of its check), the routine and the
# expression, and that the run failed.
#
#   cmake -DEMULATOR=... -DPROGRAM=... -DLINE=... -P null_text.cmake
execute_process(
  COMMAND ${EMULATOR} ${PROGRAM}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  RESULT_VARIABLE status)
message("${output}(exit status ${status})")
if(status EQUAL 0 OR output MATCHES "returned")
  message(FATAL_ERROR "the null text did not end the program")
endif()
set(report [[assertion "cp != \(\(void \*\)0\)" failed: file "src/zninetaton\.cpp", line ([0-9]+), function: zintu_net_aton]])
if(NOT output MATCHES "${report}")
  message(FATAL_ERROR "no assertion report naming the file, the routine and the expression")
endif()
if(NOT CMAKE_MATCH_1 EQUAL LINE)
  message(FATAL_ERROR "the report names line ${CMAKE_MATCH_1}; the check is on line ${LINE}")
endif()
