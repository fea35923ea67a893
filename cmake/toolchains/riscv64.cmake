# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# riscv64-linux-gnu (64-bit little-endian RISC-V), run under qemu-user.
set(ZINTU_CROSS_TRIPLE riscv64-linux-gnu)
set(ZINTU_CROSS_PROCESSOR riscv64)
set(ZINTU_CROSS_QEMU qemu-riscv64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
