# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# aarch64-linux-gnu (64-bit little-endian ARM), run under qemu-user.
set(ZINTU_CROSS_TRIPLE aarch64-linux-gnu)
set(ZINTU_CROSS_PROCESSOR aarch64)
set(ZINTU_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
