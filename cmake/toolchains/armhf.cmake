# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# arm-linux-gnueabihf (32-bit little-endian ARM, hard float), run under qemu-user.
set(ZINTU_CROSS_TRIPLE arm-linux-gnueabihf)
set(ZINTU_CROSS_PROCESSOR arm)
set(ZINTU_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
