# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Feeds the example program lines around its buffer's sizes and one far
# longer, the last without a newline, and checks it answers each whole line.
#
#   cmake -DPROGRAM=zintu-aton [-DEMULATOR=...] -DWORK_DIR=dir -P example_lines.cmake
set(input "")
set(expected "")
foreach(length 4 126 127 128 129 254 255 256 257 100000)
  math(EXPR zeros "${length} - 4")
  string(REPEAT "0" ${zeros} padding)
  set(text "0x${padding}ff")
  string(APPEND input "${text}\n")
  string(APPEND expected "${text} -> 0.0.0.255\n")
endforeach()
string(APPEND input "1.2.3.4")
string(APPEND expected "1.2.3.4 -> 1.2.3.4\n")

file(WRITE ${WORK_DIR}/example-lines.txt "${input}")
include(${CMAKE_CURRENT_LIST_DIR}/run_program.cmake)
zintu_run_program(output status INPUT_FILE ${WORK_DIR}/example-lines.txt)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "zintu-aton refused a line")
endif()
if(NOT output STREQUAL expected)
  string(LENGTH "${output}" got)
  string(LENGTH "${expected}" want)
  message(FATAL_ERROR "zintu-aton answered ${got} bytes, not the ${want} expected")
endif()
