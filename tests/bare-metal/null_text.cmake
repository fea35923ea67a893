# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Runs PROGRAM (null_text.c) under EMULATOR and checks that it ended through
# the C library's assertion report, in the layout of newlib and picolibc or
# of wasi-libc, naming the reader's file, LINE (the line of its check), the
# routine and the expression, and that the run failed. With HANDLER=firmware
# the program has its own facility, which returns: then the report is the
# handler's, it handed back, and the run still failed, by a fault that the
# board reports, and where the report gives the faulting address (picolibc's
# start-up does), inside the library's report path, found with NM: a path
# that ran off its end would fault elsewhere, or lock up.
#
#   cmake -DEMULATOR=... -DPROGRAM=... -DLINE=... [-DHANDLER=firmware -DNM=...] -P null_text.cmake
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
if(HANDLER STREQUAL "firmware")
  set(layouts
      [[firmware's handler: "cp != \(\(void \*\)0\)" failed in zintu_net_aton at src/zninetaton\.cpp:([0-9]+)]])
  if(NOT output MATCHES "firmware's handler: handing back")
    message(FATAL_ERROR "the firmware's handler did not return to the library")
  endif()
else()
  set(layouts
      [[assertion "cp != \(\(void \*\)0\)" failed: file "src/zninetaton\.cpp", line ([0-9]+), function: zintu_net_aton]]
      [[Assertion failed: cp != \(\(void \*\)0\) \(src/zninetaton\.cpp: zintu_net_aton: ([0-9]+)\)]])
endif()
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

if(NOT HANDLER STREQUAL "firmware")
  return()
endif()
# vectors.c's report on the newlib boards, picolibc's on Arm and on RISC-V.
if(NOT output MATCHES "(processor fault|ARM fault|RISCV fault)")
  message(FATAL_ERROR "the program did not end by a fault after the firmware's handler returned")
endif()
if(NOT output MATCHES "(PC|mepc): +(0x[0-9a-fA-F]+)")
  return()
endif()
set(fault_address ${CMAKE_MATCH_2})
execute_process(COMMAND ${NM} -S ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed OR NOT symbols MATCHES "([0-9a-fA-F]+) ([0-9a-fA-F]+) T _ZN5zintu6detail19precondition_failed")
  message(FATAL_ERROR "${NM} -S ${PROGRAM} names no precondition_failed")
endif()
math(EXPR start "0x${CMAKE_MATCH_1}" OUTPUT_FORMAT HEXADECIMAL)
math(EXPR end "0x${CMAKE_MATCH_1} + 0x${CMAKE_MATCH_2}" OUTPUT_FORMAT HEXADECIMAL)
math(EXPR fault_address "${fault_address}" OUTPUT_FORMAT HEXADECIMAL)
# if() compares numbers in decimal alone.
math(EXPR after_start "${fault_address} - ${start}")
math(EXPR before_end "${end} - ${fault_address}")
if(after_start LESS 0 OR before_end LESS_EQUAL 0)
  message(FATAL_ERROR "the fault was at ${fault_address}, outside the report path [${start}, ${end})")
endif()
message("the fault was the report path's own, at ${fault_address} in [${start}, ${end})")
