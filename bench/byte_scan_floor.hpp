// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The least a one-pass reader does: read every byte up to the NUL, each one
// feeding a single dependent step. Kept in its own file so the compiler
// cannot fold it into the benchmark loop.
#ifndef ZINTU_BENCH_BYTE_SCAN_FLOOR_HPP
#define ZINTU_BENCH_BYTE_SCAN_FLOOR_HPP

namespace zintu::bench {

unsigned byte_scan_floor(const char *text);

} // namespace zintu::bench

#endif
