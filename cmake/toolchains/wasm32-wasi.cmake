# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# wasm32-wasi: WebAssembly with Debian's wasi-libc, built by clang 14 and
# run by the build machine's Node through node:wasi (wasi-run.mjs).
#
#   cmake -S . -B build/wasm32-wasi --toolchain cmake/toolchains/wasm32-wasi.cmake
#
# CMake 3.25 knows no WASI system (3.31 does), and would take an unknown one
# for a system with shared libraries; Generic, as for a board, has none, and
# the test programs are the board programs (tests/bare-metal/), since there
# is no C++ library for GoogleTest.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# GNU ar writes no symbol index that wasm-ld reads, and binutils' nm cannot
# read wasm objects; LLVM's tools of the same version can. They are cached,
# so checks read them from the build tree (tests/scripts/reader-size.sh).
find_program(CMAKE_AR llvm-ar-14 REQUIRED)
find_program(CMAKE_RANLIB llvm-ranlib-14 REQUIRED)
find_program(CMAKE_NM llvm-nm-14 REQUIRED)

# clang finds Debian's wasi-libc by itself, in the multiarch places
# /usr/include/wasm32-wasi and /usr/lib/wasm32-wasi. There is no C++ library
# for the target: C++ is the library's own, without exceptions or RTTI, and
# C programs link it.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")
# CMake's checks link no C++ program, which would want libc++.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# The file itself, for projects that build for the same target
# (tests/scripts/bare-metal-install.sh); the programs need no start-up of
# their own, wasi-libc's crt1 has it.
set(ZINTU_BOARD_TOOLCHAIN ${CMAKE_CURRENT_LIST_FILE})
set(ZINTU_BOARD_STARTUP "")

# Node runs the module with its standard streams and arguments, and exits
# with the program's status, or non-zero on a trap.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-warnings ${CMAKE_CURRENT_LIST_DIR}/wasi-run.mjs)
