# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# 32-bit RISC-V base integer set alone (RV32I): no multiply or divide
# instruction, so the compiler calls libgcc for them; the reader must not.
# picolibc's rv32i library, on qemu's virt machine with a core of the same
# set.
# The defaults of riscv32-board.cmake's variables, which -D overrides.
#
#   cmake -S . -B build/rv32i --toolchain cmake/toolchains/rv32i.cmake
set(zintu_default_arch rv32i)
set(zintu_default_cpu rv32,m=false,a=false,c=false,f=false,d=false)
include(${CMAKE_CURRENT_LIST_DIR}/riscv32-board.cmake)
