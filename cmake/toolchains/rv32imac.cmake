# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# 32-bit RISC-V with multiply, atomics and compressed instructions
# (RV32IMAC, as on most microcontrollers of the kind), picolibc, on qemu's
# virt machine.
# The defaults of riscv32-board.cmake's variables, which -D overrides.
#
#   cmake -S . -B build/rv32imac --toolchain cmake/toolchains/rv32imac.cmake
set(zintu_default_arch rv32imac)
set(zintu_default_cpu rv32,f=false,d=false)
include(${CMAKE_CURRENT_LIST_DIR}/riscv32-board.cmake)
