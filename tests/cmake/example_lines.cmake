# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Feeds the example program lines around its buffer's sizes and one far
# longer, the last without a newline, and checks it answers each whole line;
# then lines holding a NUL, and output that cannot be written.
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

# The rows below need the build machine's printf and bash, as Unix has them.
if(NOT CMAKE_HOST_UNIX)
  return()
endif()

# A line holding a NUL cannot be handed to the library whole, so it is not
# an address, and it is echoed whole, the NUL escaped; the line after it is
# read on its own. A row is printf's spelling of a line, then the answer.
set(nul_lines
    "1.2.3.4\\0junk" "1.2.3.4\\x00junk -> not an address"
    "1.2.3.4\\0" "1.2.3.4\\x00 -> not an address"
    "\\0" "\\x00 -> not an address"
    "10.0.0.1" "10.0.0.1 -> 10.0.0.1")
set(format "")
set(expected "")
while(nul_lines)
  list(POP_FRONT nul_lines line answer)
  string(APPEND format "${line}\\n")
  string(APPEND expected "${answer}\n")
endwhile()
execute_process(COMMAND printf "${format}" OUTPUT_FILE ${WORK_DIR}/example-nul.txt COMMAND_ERROR_IS_FATAL ANY)
zintu_run_program(output status INPUT_FILE ${WORK_DIR}/example-nul.txt)
if(NOT status STREQUAL "1" OR NOT output STREQUAL expected)
  message(FATAL_ERROR "zintu-aton on lines holding a NUL, status ${status}:\n${output}expected:\n${expected}")
endif()

# Output that cannot be written stops the program at once: status 2 and a
# message, and what is left of its input is not read. A row is a bash
# command running the program ("$@"); its status is the program's, and a
# command that reads standard input leaves the rest in the file rest.
# Windows has no /dev/full, and its programs no SIGPIPE.
if(PROGRAM MATCHES "\\.exe$" OR NOT EXISTS /dev/full)
  return()
endif()
string(REPEAT "1.2.3.4\n" 100000 many)
file(WRITE ${WORK_DIR}/example-many.txt "${many}")
function(write_error command)
  file(REMOVE ${WORK_DIR}/rest)
  execute_process(
    COMMAND bash -c "${command}" zintu-aton ${EMULATOR} ${PROGRAM}
    WORKING_DIRECTORY ${WORK_DIR}
    OUTPUT_QUIET
    ERROR_VARIABLE error
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "2" OR NOT error MATCHES "^zintu-aton: cannot write standard output: ")
    message(FATAL_ERROR "zintu-aton, ${command}: status ${status}, said: ${error}")
  endif()
  if(EXISTS ${WORK_DIR}/rest)
    file(SIZE ${WORK_DIR}/rest left)
    if(left EQUAL 0)
      message(FATAL_ERROR "zintu-aton, ${command}: read all of its input after the error")
    endif()
  endif()
endfunction()
write_error([["$@" 1.2.3.4 >/dev/full]])
write_error([["$@" --help >/dev/full]])
write_error([[{ "$@" >/dev/full; s=$?; cat >rest; exit $s; } <example-many.txt]])
write_error([[trap '' PIPE; { "$@" | head -c 1 >/dev/null; s=${PIPESTATUS[0]}; cat >rest; exit $s; } <example-many.txt]])
