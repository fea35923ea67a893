# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Any Cortex-M core, with arm-none-eabi-gcc and newlib or picolibc. The core
# is the cache variables below; set them with -D for a core of your own
# (CONTRIBUTING.md, Platforms, has the command):
#
#   ZINTU_CORTEX_CPU        gcc's -mcpu, e.g. cortex-m7
#   ZINTU_CORTEX_FPU        gcc's -mfpu, e.g. fpv5-d16; empty for none
#   ZINTU_CORTEX_FLOAT_ABI  gcc's -mfloat-abi: soft, softfp or hard
#   ZINTU_BOARD_LIBC        newlib or picolibc
#   ZINTU_BOARD             the qemu-system-arm machine the test programs run
#                           on, laid out by tests/bare-metal/ZINTU_BOARD.ld
#                           (or ZINTU_BOARD_LINKER_SCRIPT there); empty for
#                           none, which builds the library alone
#   ZINTU_BOARD_LINK_FLAGS  the link flags in place of the board's (its C
#                           library's start-up and its memory map)
#
# The files of the project's boards (cortex-m3.cmake and the others) give
# these their defaults (zintu_default_cpu and the like) and include this
# file. The core's flags go in front of a user's own CMAKE_C_FLAGS and
# CMAKE_CXX_FLAGS (board-flags.cmake).
#
# Programs talk to the build machine through semihosting: their output
# reaches qemu's, and their exit status becomes qemu's. Every program linked
# here is a board program: it takes its memory map and start-up from the
# board's files (ZINTU_BOARD_STARTUP, empty where the C library's own start-up
# has the vector table, is a source each program adds).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
# Nothing links without a board's memory map, so CMake's own checks build
# libraries.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(ZINTU_CORTEX_CPU "${zintu_default_cpu}" CACHE STRING "The Cortex-M core: gcc's -mcpu")
set(ZINTU_CORTEX_FPU "${zintu_default_fpu}" CACHE STRING "The core's FPU: gcc's -mfpu, empty for none")
if(NOT DEFINED zintu_default_float_abi)
  set(zintu_default_float_abi soft)
endif()
set(ZINTU_CORTEX_FLOAT_ABI "${zintu_default_float_abi}" CACHE STRING "gcc's -mfloat-abi: soft, softfp or hard")
if(NOT DEFINED zintu_default_libc)
  set(zintu_default_libc newlib)
endif()
set(ZINTU_BOARD_LIBC "${zintu_default_libc}" CACHE STRING "The C library: newlib or picolibc")
set(ZINTU_BOARD "${zintu_default_board}" CACHE STRING "The qemu-system-arm machine of the tests, or empty")
if(NOT DEFINED zintu_default_linker_script)
  set(zintu_default_linker_script "${ZINTU_BOARD}.ld")
endif()
set(ZINTU_BOARD_LINKER_SCRIPT "${zintu_default_linker_script}" CACHE STRING
    "The board's linker script, in tests/bare-metal")
# CMake's checks build in projects of their own, which read this file again,
# as does a user's project built for the same board.
set(ZINTU_BOARD_VARIABLES ZINTU_CORTEX_CPU ZINTU_CORTEX_FPU ZINTU_CORTEX_FLOAT_ABI ZINTU_BOARD_LIBC
                          ZINTU_BOARD ZINTU_BOARD_LINKER_SCRIPT)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ${ZINTU_BOARD_VARIABLES})

if(ZINTU_CORTEX_CPU STREQUAL "")
  message(FATAL_ERROR "cortex-m.cmake needs the core: -DZINTU_CORTEX_CPU=cortex-m7, say "
                      "(gcc's -mcpu), and -DZINTU_CORTEX_FPU and -DZINTU_CORTEX_FLOAT_ABI for its FPU")
endif()
if(NOT ZINTU_CORTEX_FLOAT_ABI MATCHES "^(soft|softfp|hard)$")
  message(FATAL_ERROR "ZINTU_CORTEX_FLOAT_ABI is soft, softfp or hard, not '${ZINTU_CORTEX_FLOAT_ABI}'")
endif()
if(NOT ZINTU_BOARD_LIBC MATCHES "^(newlib|picolibc)$")
  message(FATAL_ERROR "ZINTU_BOARD_LIBC is newlib or picolibc, not '${ZINTU_BOARD_LIBC}'")
endif()

# The file that included this one, for projects that build for the same board.
set(ZINTU_BOARD_TOOLCHAIN ${CMAKE_PARENT_LIST_FILE})
set(zintu_board_dir ${CMAKE_CURRENT_LIST_DIR}/../../tests/bare-metal)
get_filename_component(zintu_board_dir ${zintu_board_dir} ABSOLUTE)
set(zintu_cpu_flags "-mcpu=${ZINTU_CORTEX_CPU} -mthumb -mfloat-abi=${ZINTU_CORTEX_FLOAT_ABI}")
if(NOT ZINTU_CORTEX_FPU STREQUAL "")
  string(APPEND zintu_cpu_flags " -mfpu=${ZINTU_CORTEX_FPU}")
endif()
if(ZINTU_BOARD_LIBC STREQUAL "picolibc")
  # The specs file puts picolibc's headers first, so compiling needs it too.
  string(APPEND zintu_cpu_flags " --specs=picolibc.specs")
  set(zintu_board_link "--oslib=semihost --crt0=semihost")
  set(ZINTU_BOARD_STARTUP "")
  set(zintu_libc_root /usr/lib/picolibc/arm-none-eabi)
else()
  # rdimon: newlib with semihosting; its start-up has no vector table.
  set(zintu_board_link "--specs=rdimon.specs -Wl,--gc-sections")
  set(ZINTU_BOARD_STARTUP ${zintu_board_dir}/vectors.c)
  set(zintu_libc_root /usr/lib/arm-none-eabi)
endif()
if(NOT ZINTU_BOARD STREQUAL "")
  # -L: a board's script may include others beside it (mps2-sections.ld).
  string(APPEND zintu_board_link " -L${zintu_board_dir} -T${zintu_board_dir}/${ZINTU_BOARD_LINKER_SCRIPT}")
endif()
if(DEFINED ZINTU_BOARD_LINK_FLAGS)
  set(zintu_board_link "${ZINTU_BOARD_LINK_FLAGS}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/board-flags.cmake)
zintu_board_flags("${zintu_cpu_flags}" "${zintu_board_link}" "-mcpu=|-march=|-mfpu=|-mfloat-abi=|-marm"
                  "set ZINTU_CORTEX_CPU, ZINTU_CORTEX_FPU and ZINTU_CORTEX_FLOAT_ABI instead")

# Headers and libraries come from the toolchain's tree; programs from the
# host; packages also from a prefix named in CMAKE_PREFIX_PATH, so a project
# built with these files finds a zintu installed for the board anywhere.
set(CMAKE_FIND_ROOT_PATH ${zintu_libc_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# No display, monitor or serial port: the program's only way out is
# semihosting.
if(NOT ZINTU_BOARD STREQUAL "")
  set(CMAKE_CROSSCOMPILING_EMULATOR
      qemu-system-arm -M ${ZINTU_BOARD} -display none -monitor none -serial none
      -semihosting-config enable=on,target=native -kernel)
endif()
