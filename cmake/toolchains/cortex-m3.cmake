# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Cortex-M3 (ARMv7-M) with newlib, run on qemu's mps2-an385 board. The
# defaults of cortex-m.cmake's variables, which -D overrides.
#
#   cmake -S . -B build/cortex-m3 --toolchain cmake/toolchains/cortex-m3.cmake
set(zintu_default_cpu cortex-m3)
set(zintu_default_board mps2-an385)
set(zintu_default_libc newlib)
include(${CMAKE_CURRENT_LIST_DIR}/cortex-m.cmake)
