// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The least a one-pass reader does, in two forms, each kept in its own file
// so the compiler cannot fold it into the benchmark loop.
#ifndef ZINTU_BENCH_BYTE_SCAN_FLOOR_HPP
#define ZINTU_BENCH_BYTE_SCAN_FLOOR_HPP

namespace zintu::bench {

// Every byte up to the NUL, each feeding a single dependent step (a sum).
unsigned byte_scan_floor(const char *text);

// The floor of record: the text's length, found by one-byte loads at fixed
// offsets 0 to 15 with a branch after each and nothing carried from one to
// the next, so the loads overlap as freely as a reader's can. Past 16 bytes
// it goes on a byte at a time.
unsigned tight_floor(const char *text);

} // namespace zintu::bench

#endif
