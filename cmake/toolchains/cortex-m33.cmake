# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Cortex-M33 (ARMv8-M Mainline, its MPU the PMSAv8 kind), soft float, with
# newlib, run on qemu's mps2-an505 board in the secure state it starts in.
# newlib, like the M3's, for its start-up (tests/bare-metal/vectors.c), where
# the guard's fault handler plugs in; picolibc's has the M0+ row. The
# defaults of cortex-m.cmake's variables, which -D overrides.
#
#   cmake -S . -B build/cortex-m33 --toolchain cmake/toolchains/cortex-m33.cmake
set(zintu_default_cpu cortex-m33)
set(zintu_default_board mps2-an505)
set(zintu_default_libc newlib)
include(${CMAKE_CURRENT_LIST_DIR}/cortex-m.cmake)
