# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# zintu_run_program(OUTPUT STATUS [INPUT_FILE FILE] [ARGS ARG...]): runs
# PROGRAM, under EMULATOR when that is set (a cross build), and sets OUTPUT
# to what it printed, with Windows' CR LF read as LF, and STATUS to its exit
# status. A crash or a usage error (status 2) fails the check.
function(zintu_run_program output_var status_var)
  cmake_parse_arguments(PARSE_ARGV 2 run "" "INPUT_FILE" "ARGS")
  set(input "")
  if(run_INPUT_FILE)
    set(input INPUT_FILE ${run_INPUT_FILE})
  endif()
  execute_process(
    COMMAND ${EMULATOR} ${PROGRAM} ${run_ARGS} ${input}
    OUTPUT_VARIABLE output
    RESULT_VARIABLE status)
  if(NOT status MATCHES "^[01]$")
    message(FATAL_ERROR "${PROGRAM} ended with status ${status}")
  endif()
  string(REPLACE "\r" "" output "${output}")
  set(${output_var} "${output}" PARENT_SCOPE)
  set(${status_var} "${status}" PARENT_SCOPE)
endfunction()
