# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# 32-bit RISC-V with multiply, atomics and compressed instructions
# (RV32IMAC, as on most microcontrollers of the kind), picolibc, on qemu's
# virt machine.
#
#   cmake -S . -B build/rv32imac --toolchain cmake/toolchains/rv32imac.cmake
set(ZINTU_RISCV_ARCH rv32imac)
set(ZINTU_RISCV_CPU rv32,f=false,d=false)
include(${CMAKE_CURRENT_LIST_DIR}/riscv32-board.cmake)
