# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# powerpc64le-linux-gnu (64-bit little-endian POWER), run under qemu-user.
set(ZINTU_CROSS_TRIPLE powerpc64le-linux-gnu)
set(ZINTU_CROSS_PROCESSOR ppc64le)
set(ZINTU_CROSS_QEMU qemu-ppc64le-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
