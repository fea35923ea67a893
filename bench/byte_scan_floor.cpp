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

} // namespace zintu::bench
