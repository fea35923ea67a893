# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# powerpc-linux-gnu (32-bit big-endian), run under qemu-user.
set(ZINTU_CROSS_TRIPLE powerpc-linux-gnu)
set(ZINTU_CROSS_PROCESSOR powerpc)
set(ZINTU_CROSS_QEMU qemu-ppc-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
