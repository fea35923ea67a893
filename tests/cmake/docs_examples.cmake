# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# The examples printed in the README and the man page are what the library
# answers: each text is handed to the example program, whose answers must be
# the documents' word for word. The examples are
#   README.md       the rows "| `TEXT` | ADDRESS |" (or "refused") of the
#                   table headed "| text | address |", and the program's own
#                   lines "TEXT -> ANSWER" in the quick start;
#   the man page    rows "\fBTEXT\fP<tab>ADDRESS" of its table of examples.
#
#   cmake -DPROGRAM=zintu-aton [-DEMULATOR=...] -DSOURCE_DIR=... -P docs_examples.cmake
set(texts "")
set(expected "")
macro(example text answer)
  if(NOT "${answer}" MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+|refused|not an address)$")
    message(FATAL_ERROR "${document}: \"${text}\" has no answer the program can give: ${answer}")
  endif()
  string(REPLACE "refused" "not an address" program_says "${answer}")
  list(APPEND texts "${text}")
  string(APPEND expected "${text} -> ${program_says}\n")
endmacro()

set(document README.md)
file(STRINGS ${SOURCE_DIR}/README.md lines)
set(in_table FALSE)
foreach(line IN LISTS lines)
  if(line STREQUAL "| text | address |")
    set(in_table TRUE)
  elseif(in_table AND line MATCHES "^\\| `([^`]+)` \\| ([^|]+) \\|$")
    string(STRIP "${CMAKE_MATCH_2}" answer)
    example("${CMAKE_MATCH_1}" "${answer}")
  elseif(NOT line MATCHES "^\\|")
    set(in_table FALSE)
  endif()
  if(line MATCHES "^([^ |`$]+) -> (.+)$")
    example("${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endif()
endforeach()
list(LENGTH texts from_readme)

set(document man/zintu_net_aton.3.in)
file(STRINGS ${SOURCE_DIR}/man/zintu_net_aton.3.in lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^\\\\fB(.+)\\\\fP\t(.+)$")
    set(text "${CMAKE_MATCH_1}")
    set(answer "${CMAKE_MATCH_2}")
    string(REPLACE "\\-" "-" text "${text}")
    string(REPLACE "\\e" "\\" text "${text}")
    example("${text}" "${answer}")
  endif()
endforeach()
list(LENGTH texts all)
math(EXPR from_man "${all} - ${from_readme}")
if(from_readme EQUAL 0 OR from_man EQUAL 0)
  message(FATAL_ERROR "found ${from_readme} examples in README.md and ${from_man} in the man page; "
                      "has their layout changed?")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/run_program.cmake)
zintu_run_program(output status ARGS -- ${texts})
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the documents say:\n${expected}\nthe library answers:\n${output}")
endif()
message(STATUS "${from_readme} examples of README.md and ${from_man} of the man page hold")
