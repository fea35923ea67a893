# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Cortex-M4 with its single-precision FPU and the hard-float ABI (ARMv7E-M),
# newlib's hard-float library, run on qemu's mps2-an386 board, whose memory
# map is the AN385's. The defaults of cortex-m.cmake's variables, which -D
# overrides.
#
#   cmake -S . -B build/cortex-m4f --toolchain cmake/toolchains/cortex-m4f.cmake
set(zintu_default_cpu cortex-m4)
set(zintu_default_fpu fpv4-sp-d16)
set(zintu_default_float_abi hard)
set(zintu_default_board mps2-an386)
set(zintu_default_linker_script mps2-an385.ld)
set(zintu_default_libc newlib)
include(${CMAKE_CURRENT_LIST_DIR}/cortex-m.cmake)
