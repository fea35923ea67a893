// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "byte_scan_floor.hpp"

namespace zintu::bench {

__attribute__((noinline)) unsigned byte_scan_floor(const char *text) {
  const auto *p = reinterpret_cast<const unsigned char *>(text);
  unsigned sum = 0;
  for (unsigned c; (c = *p) != 0; ++p) {
    sum += c;
  }
  return sum;
}

// Written out by hand, not as a loop, so no compiler turns the sixteen
// places into a counted loop with a chain through its index.
#define ZINTU_AT(i)                                                                                \
  if (p[i] == 0) {                                                                                 \
    return i;                                                                                      \
  }

__attribute__((noinline)) unsigned tight_floor(const char *text) {
  const auto *p = reinterpret_cast<const unsigned char *>(text);
  ZINTU_AT(0)
  ZINTU_AT(1)
  ZINTU_AT(2)
  ZINTU_AT(3)
  ZINTU_AT(4)
  ZINTU_AT(5)
  ZINTU_AT(6)
  ZINTU_AT(7)
  ZINTU_AT(8)
  ZINTU_AT(9)
  ZINTU_AT(10)
  ZINTU_AT(11)
  ZINTU_AT(12)
  ZINTU_AT(13)
  ZINTU_AT(14)
  ZINTU_AT(15)
  unsigned n = 16;
  while (p[n] != 0) {
    ++n;
  }
  return n;
}

#undef ZINTU_AT

} // namespace zintu::bench
