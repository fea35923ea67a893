# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Shared by the bare-metal toolchain files (cortex-m.cmake,
# riscv32-board.cmake): zintu_board_flags(CORE LINK PICKERS HINT) puts the
# core's flags CORE in front of a user's own CMAKE_C_FLAGS and
# CMAKE_CXX_FLAGS, and the board's LINK in front of CMAKE_EXE_LINKER_FLAGS,
# instead of the _INIT variables, which a user's own flags replace whole (and
# with them the core, which leaves an object for the compiler's default
# core). A user's compile flag that picks the core itself (one that the
# regular expression PICKERS matches) is an error naming the variables to
# set (HINT), since the core's flags would contradict it.
#
# The cache keeps the user's flags alone, as the user gave them (or CFLAGS,
# CXXFLAGS and LDFLAGS); the normal variables, which the build and CMake's
# checks read, have the core's in front.
function(zintu_board_flags core link pickers hint)
  foreach(kind C CXX EXE_LINKER)
    set(variable CMAKE_${kind}_FLAGS)
    if(kind STREQUAL "EXE_LINKER")
      set(with "${link}")
      set(environment LDFLAGS)
    else()
      set(with "${core}")
      set(environment ${kind}FLAGS)
    endif()
    if(NOT DEFINED CACHE{${variable}})
      # Made here, before CMake makes it from the _INIT variable.
      set(${variable} "$ENV{${environment}}" CACHE STRING "The user's own ${kind} flags, after the core's")
    endif()
    set(own "$CACHE{${variable}}")
    if(NOT kind STREQUAL "EXE_LINKER" AND own MATCHES "(^| )((${pickers})[^ ]*)")
      message(FATAL_ERROR "${variable} has ${CMAKE_MATCH_2}, which picks the core: ${hint}. (A "
                          "tree configured by the toolchain files of before keeps their core flags "
                          "there: configure it again with --fresh.)")
    endif()
    string(STRIP "${with} ${own}" both)
    set(${variable} "${both}" PARENT_SCOPE)
  endforeach()
endfunction()
