# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Shared by the bare-metal toolchain files: each sets ZINTU_CORTEX_CPU (gcc's
# -mcpu), ZINTU_BOARD (the qemu-system-arm machine the programs run on, whose
# linker script is tests/bare-metal/ZINTU_BOARD.ld) and ZINTU_BOARD_LIBC
# (newlib or picolibc), then includes this file.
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

# The file that included this one, for projects that build for the same board.
set(ZINTU_BOARD_TOOLCHAIN ${CMAKE_PARENT_LIST_FILE})
set(zintu_board_dir ${CMAKE_CURRENT_LIST_DIR}/../../tests/bare-metal)
get_filename_component(zintu_board_dir ${zintu_board_dir} ABSOLUTE)
set(zintu_cpu_flags "-mcpu=${ZINTU_CORTEX_CPU} -mthumb")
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
set(CMAKE_C_FLAGS_INIT "${zintu_cpu_flags}")
set(CMAKE_CXX_FLAGS_INIT "${zintu_cpu_flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${zintu_board_link} -T${zintu_board_dir}/${ZINTU_BOARD}.ld")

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
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-system-arm -M ${ZINTU_BOARD} -display none -monitor none -serial none
    -semihosting-config enable=on,target=native -kernel)
