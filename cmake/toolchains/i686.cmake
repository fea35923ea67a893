# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# i686-linux-gnu (32-bit x86). An x86-64 kernel runs these programs itself;
# qemu-i386 is avoided because it hangs on the threads and death tests. The
# programs start through the cross toolchain's own loader, so the host needs
# no 32-bit libraries installed; their build RPATH still finds the build
# tree's library.
set(ZINTU_CROSS_TRIPLE i686-linux-gnu)
set(ZINTU_CROSS_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/i686-linux-gnu/lib/ld-linux.so.2 --library-path
                                  /usr/i686-linux-gnu/lib)
