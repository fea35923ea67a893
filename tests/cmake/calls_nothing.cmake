# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# The reader calls nothing but the C library's white-space class and, for a
# null text, the library's own precondition report: no compiler runtime
# routine (a wide multiply, shift or division on a 32-bit core), no memcpy,
# nothing else. Read from the undefined symbols of its object file, with the
# target's own nm.
#
#   cmake -DNM=NM "-DOBJECTS=a.o;b.o" -P calls_nothing.cmake
foreach(object IN LISTS OBJECTS)
  if(object MATCHES "zninetaton\\.cpp\\.o(bj)?$")
    set(reader ${object})
  endif()
endforeach()
if(NOT reader)
  message(FATAL_ERROR "no object of src/zninetaton.cpp among ${OBJECTS}")
endif()

execute_process(COMMAND ${NM} -u ${reader} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} -u ${reader} failed")
endif()

# isspace, or glibc's and musl's inline form of it, a read through the table
# __ctype_b_loc gives; the precondition report (its C++ name); and what
# position-independent code names without calling it (_GLOBAL_OFFSET_TABLE_
# on i686, .TOC. on ppc64le). A Windows import adds its __imp_ prefix.
set(allowed "^(__imp_)?(isspace|__ctype_b_loc|_ZN5zintu6detail19precondition_failedEPKcS2_jS2_|_GLOBAL_OFFSET_TABLE_|\\.TOC\\.)$")
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(calls "")
set(others "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^.* " "" symbol "${line}")
  if(symbol STREQUAL "")
    continue()
  endif()
  list(APPEND calls ${symbol})
  if(NOT symbol MATCHES "${allowed}")
    list(APPEND others ${symbol})
  endif()
endforeach()
if(others)
  list(JOIN others " " others)
  message(FATAL_ERROR "the reader (${reader}) calls what it must not: ${others}")
endif()
list(JOIN calls " " calls)
message(STATUS "the reader calls only: ${calls}")
