# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Cortex-M0+ (ARMv6-M: no divide, no unaligned access, no 64-bit multiply)
# with picolibc. qemu models no M0+ board; its microbit is a Cortex-M0, the
# same ARMv6-M instruction set, with 256 KiB of flash and 16 KiB of RAM. The
# defaults of cortex-m.cmake's variables, which -D overrides.
#
#   cmake -S . -B build/cortex-m0plus --toolchain cmake/toolchains/cortex-m0plus.cmake
set(zintu_default_cpu cortex-m0plus)
set(zintu_default_board microbit)
set(zintu_default_libc picolibc)
include(${CMAKE_CURRENT_LIST_DIR}/cortex-m.cmake)
