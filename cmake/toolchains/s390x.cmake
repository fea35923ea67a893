# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# s390x-linux-gnu (64-bit big-endian), run under qemu-user.
set(ZINTU_CROSS_TRIPLE s390x-linux-gnu)
set(ZINTU_CROSS_PROCESSOR s390x)
set(ZINTU_CROSS_QEMU qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
