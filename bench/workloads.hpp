// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The texts of the micro benchmarks (bench_net_aton) and the counts
// (count_calls), built the same way on every run from the one random source
// (texts.hpp).
#ifndef ZINTU_BENCH_WORKLOADS_HPP
#define ZINTU_BENCH_WORKLOADS_HPP

#include <cstddef>

#include "texts.hpp"

namespace zintu::bench {

constexpr std::size_t workload_size = 5000;

// Random dotted-decimal addresses.
const Texts &decimal();
// The same addresses as decimal(), each where it lies in a line: followed by
// a newline, a space or a tab, drawn at random for each, then more of the
// line.
const Texts &decimal_in_place();
// The hexadecimal, octal and short forms, cycled.
const Texts &non_decimal();
// Texts that are no address, cycled.
const Texts &refused();
// One valid text of `bytes` bytes before its NUL: a single octal part of zeros.
const Texts &long_text(std::size_t bytes);

} // namespace zintu::bench

#endif
