# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# With ZINTU_BUILD_FUZZERS, everything is built for libFuzzer: coverage for
# the fuzzer, AddressSanitizer and UndefinedBehaviorSanitizer with findings
# fatal.
if(ZINTU_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZINTU_BUILD_FUZZERS needs clang: configure with "
                        "-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
