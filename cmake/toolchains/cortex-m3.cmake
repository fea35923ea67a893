# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Cortex-M3 (ARMv7-M) with newlib, run on qemu's mps2-an385 board.
#
#   cmake -S . -B build/cortex-m3 --toolchain cmake/toolchains/cortex-m3.cmake
set(ZINTU_CORTEX_CPU cortex-m3)
set(ZINTU_BOARD mps2-an385)
set(ZINTU_BOARD_LIBC newlib)
include(${CMAKE_CURRENT_LIST_DIR}/cortex-m.cmake)
