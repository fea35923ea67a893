# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Any 32-bit RISC-V core, with riscv64-unknown-elf-gcc and picolibc, on
# qemu's virt machine, laid out by tests/bare-metal/riscv32-virt.ld. The core
# is the cache variables below; set them with -D for a core of your own
# (CONTRIBUTING.md, Platforms, has the command):
#
#   ZINTU_RISCV_ARCH  gcc's -march, e.g. rv32imafc, which also picks
#                     picolibc's library for it
#   ZINTU_RISCV_ABI   gcc's -mabi, e.g. ilp32f where floats pass in the
#                     FPU's registers
#   ZINTU_RISCV_CPU   qemu's -cpu, with the same extensions; rv32, qemu's
#                     own, has them all
#
# The files of the project's boards (rv32imac.cmake, rv32i.cmake) give these
# their defaults (zintu_default_arch, zintu_default_cpu) and include this
# file. The core's flags go in front of a user's own CMAKE_C_FLAGS and
# CMAKE_CXX_FLAGS (board-flags.cmake). The compiler has no C++ library for
# these cores, so the board programs are C (tests/bare-metal/CMakeLists.txt).
#
# Programs talk to the build machine through semihosting: their output
# reaches qemu's, and their exit status becomes qemu's. picolibc's
# semihosting start-up also points the trap vector at its own handler, which
# prints the registers and the cause and exits 1: under -bios none no
# firmware would catch a fault, and qemu would hang until the test's time-out.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR riscv32)

set(CMAKE_C_COMPILER riscv64-unknown-elf-gcc)
set(CMAKE_CXX_COMPILER riscv64-unknown-elf-g++)
# Nothing links without a board's memory map, so CMake's own checks build
# libraries.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(ZINTU_RISCV_ARCH "${zintu_default_arch}" CACHE STRING "The RISC-V core: gcc's -march")
if(NOT DEFINED zintu_default_abi)
  set(zintu_default_abi ilp32)
endif()
set(ZINTU_RISCV_ABI "${zintu_default_abi}" CACHE STRING "gcc's -mabi, e.g. ilp32 or ilp32f")
if(NOT DEFINED zintu_default_cpu)
  set(zintu_default_cpu rv32)
endif()
set(ZINTU_RISCV_CPU "${zintu_default_cpu}" CACHE STRING "qemu's -cpu for the tests")
# CMake's checks build in projects of their own, which read this file again,
# as does a user's project built for the same board.
set(ZINTU_BOARD_VARIABLES ZINTU_RISCV_ARCH ZINTU_RISCV_ABI ZINTU_RISCV_CPU)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ${ZINTU_BOARD_VARIABLES})
if(ZINTU_RISCV_ARCH STREQUAL "")
  message(FATAL_ERROR "riscv32-board.cmake needs the core: -DZINTU_RISCV_ARCH=rv32imafc, say "
                      "(gcc's -march), and -DZINTU_RISCV_ABI for its ABI")
endif()

# The file that included this one, for projects that build for the same board.
set(ZINTU_BOARD_TOOLCHAIN ${CMAKE_PARENT_LIST_FILE})
set(zintu_board_dir ${CMAKE_CURRENT_LIST_DIR}/../../tests/bare-metal)
get_filename_component(zintu_board_dir ${zintu_board_dir} ABSOLUTE)
# The specs file puts picolibc's headers first, so compiling needs it too.
set(zintu_cpu_flags "-march=${ZINTU_RISCV_ARCH} -mabi=${ZINTU_RISCV_ABI} --specs=picolibc.specs")
include(${CMAKE_CURRENT_LIST_DIR}/board-flags.cmake)
zintu_board_flags("${zintu_cpu_flags}" "--crt0=semihost --oslib=semihost -T${zintu_board_dir}/riscv32-virt.ld"
                  "-march=|-mabi=" "set ZINTU_RISCV_ARCH and ZINTU_RISCV_ABI instead")
# picolibc's start-up is the whole of it; no program adds a source for it.
set(ZINTU_BOARD_STARTUP "")

# Headers and libraries come from the toolchain's tree; programs from the
# host; packages also from a prefix named in CMAKE_PREFIX_PATH, so a project
# built with these files finds a zintu installed for the board anywhere.
set(CMAKE_FIND_ROOT_PATH /usr/lib/picolibc/riscv64-unknown-elf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# No firmware, display, monitor or serial port: the program's only way out
# is semihosting.
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-system-riscv32 -M virt -cpu ${ZINTU_RISCV_CPU} -bios none -display none -monitor none
    -serial none -semihosting-config enable=on,target=native -kernel)
