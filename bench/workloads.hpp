// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The texts the benchmarks read, built the same way on every run from a fixed
// seed, so runs and machines compare.
#ifndef ZINTU_BENCH_WORKLOADS_HPP
#define ZINTU_BENCH_WORKLOADS_HPP

#include <cstddef>
#include <string>
#include <vector>

namespace zintu::bench {

// Many NUL-terminated texts, in the order they are to be read.
class Workload {
public:
  explicit Workload(const std::vector<std::string> &texts);
  const std::vector<const char *> &texts() const { return pointers_; }
  std::size_t bytes() const { return bytes_; } // read per pass, NULs included

private:
  std::string arena_;
  std::vector<const char *> pointers_;
  std::size_t bytes_ = 0;
};

constexpr std::size_t workload_size = 5000;

// Random dotted-decimal addresses, read in shuffled order.
const Workload &decimal();
// The hexadecimal, octal and short forms, cycled.
const Workload &non_decimal();
// Texts that are no address, cycled.
const Workload &refused();
// One valid text of `bytes` bytes before its NUL: a single octal part of zeros.
const Workload &long_text(std::size_t bytes);

} // namespace zintu::bench

#endif
