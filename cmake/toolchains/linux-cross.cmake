# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Shared by the Linux cross toolchain files: each sets ZINTU_CROSS_TRIPLE
# (the Debian cross toolchain's triple, e.g. s390x-linux-gnu) and
# ZINTU_CROSS_PROCESSOR, then includes this file. The test programs run
# under CMAKE_CROSSCOMPILING_EMULATOR, which ctest and gtest_discover_tests
# both use.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${ZINTU_CROSS_PROCESSOR})

set(CMAKE_C_COMPILER ${ZINTU_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ZINTU_CROSS_TRIPLE}-g++)

# Libraries and headers come from the target's tree; programs from the host.
# Packages may also come from a prefix given in CMAKE_PREFIX_PATH, so that a
# project built with these files finds a zintu installed for the target
# anywhere.
set(CMAKE_FIND_ROOT_PATH /usr/${ZINTU_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

if(ZINTU_CROSS_QEMU)
  # qemu-user looks for the target's loader and libraries under -L first; the
  # build tree's own library is found through the programs' build RPATH,
  # which falls through to the real file system.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZINTU_CROSS_QEMU} -L /usr/${ZINTU_CROSS_TRIPLE})
endif()
