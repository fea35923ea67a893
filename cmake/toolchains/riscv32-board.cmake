# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Shared by the 32-bit RISC-V board toolchain files (rv32imac.cmake,
# rv32i.cmake): each sets ZINTU_RISCV_ARCH (gcc's -march, which also picks
# picolibc's library for it) and ZINTU_RISCV_CPU (qemu's -cpu, with the same
# extensions), then includes this file. The board is qemu's virt machine,
# laid out by tests/bare-metal/riscv32-virt.ld; the C library is picolibc.
# The compiler has no C++ library for these cores, so the board programs are
# C (tests/bare-metal/CMakeLists.txt).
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

# The file that included this one, for projects that build for the same board.
set(ZINTU_BOARD_TOOLCHAIN ${CMAKE_PARENT_LIST_FILE})
set(zintu_board_dir ${CMAKE_CURRENT_LIST_DIR}/../../tests/bare-metal)
get_filename_component(zintu_board_dir ${zintu_board_dir} ABSOLUTE)
# The specs file puts picolibc's headers first, so compiling needs it too.
set(zintu_cpu_flags "-march=${ZINTU_RISCV_ARCH} -mabi=ilp32 --specs=picolibc.specs")
set(CMAKE_C_FLAGS_INIT "${zintu_cpu_flags}")
set(CMAKE_CXX_FLAGS_INIT "${zintu_cpu_flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "--crt0=semihost --oslib=semihost -T${zintu_board_dir}/riscv32-virt.ld")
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
