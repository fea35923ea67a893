# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Runs PROGRAM (null_text.c) under EMULATOR and checks that it ended through
# the C library's assertion report, in the layout of newlib and picolibc or
# of wasi-libc, naming the reader's file, LINE (the line of its check), the
# routine and the expression, and that the run failed.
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
# Each layout's one group is the line.
set(layouts
    [[assertion "cp != \(\(void \*\)0\)" failed: file "src/zninetaton\.cpp", line ([0-9]+), function: zintu_net_aton]]
    [[Assertion failed: cp != \(\(void \*\)0\) \(src/zninetaton\.cpp: zintu_net_aton: ([0-9]+)\)]])
set(reported_line "")
foreach(layout IN LISTS layouts)
  if(output MATCHES "${layout}")
    set(reported_line ${CMAKE_MATCH_1})
    break()
  endif()
endforeach()
if(reported_line STREQUAL "")
  message(FATAL_ERROR "no assertion report naming the file, the routine and the expression")
endif()
if(NOT reported_line EQUAL LINE)
  message(FATAL_ERROR "the report names line ${reported_line}; the check is on line ${LINE}")
endif()
