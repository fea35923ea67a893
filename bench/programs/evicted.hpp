// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Callers whose caches are emptied between the calls: by their own walk of
// a buffer the size of one cache level, or by the cold-call flush
// (cold.hpp). Each runs with "nothing" too, the eviction alone.
#ifndef ZINTU_BENCH_PROGRAMS_EVICTED_HPP
#define ZINTU_BENCH_PROGRAMS_EVICTED_HPP

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "../cold.hpp"
#include "../readers.hpp"
#include "../workloads.hpp"
#include "calls.hpp"

namespace zintu::bench {

// Every line of a buffer the size of one cache level read between calls.
// Each call's text waits on the walk before it, and each walk on the call
// before it (through `zero_`, which is 0 but not to the compiler), so the
// call cannot run hidden under the walk's loads.
class Evicted {
public:
  Evicted(std::size_t bytes, std::size_t calls) : calls_(5000, calls), buffer_(bytes, 1) {}
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    Answer a = 0;
    for (std::uint32_t i : calls_.order) {
      for (std::size_t at = a & zero_; at < buffer_.size(); at += 64) {
        sum += static_cast<unsigned char>(buffer_[at]);
      }
      const char *text = calls_.texts[i] + (sum & zero_);
      a = R::read(text);
      sum = mix(sum, a);
    }
    return sum;
  }

private:
  Calls calls_;
  std::vector<char> buffer_;
  volatile std::size_t zero_storage_ = 0;
  const std::size_t zero_ = zero_storage_;
};

// A cache's size in bytes, from the C library where it says.
inline std::size_t l1d_bytes() {
#if defined(_SC_LEVEL1_DCACHE_SIZE)
  const long bytes = sysconf(_SC_LEVEL1_DCACHE_SIZE);
  if (bytes > 0) {
    return static_cast<std::size_t>(bytes);
  }
#endif
  return 32 * 1024;
}

inline std::size_t l2_bytes() {
#if defined(_SC_LEVEL2_CACHE_SIZE)
  const long bytes = sysconf(_SC_LEVEL2_CACHE_SIZE);
  if (bytes > 0) {
    return static_cast<std::size_t>(bytes);
  }
#endif
  return 512 * 1024;
}

#if defined(ZINTU_BENCH_COLD)
// Cold calls (cold.hpp), `calls` a run, on the decimal workload's texts in
// turn: each reader from the first text on, so all read the same ones. The
// micro benchmark makes one a run, the whole program 3000.
class Cold {
public:
  explicit Cold(std::size_t calls) : calls_(calls), spans_(cold_spans()) {}
  template <typename R> std::uint64_t run() {
    static std::size_t next = 0; // this reader's
    const Texts &texts = decimal();
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < calls_; ++i) {
      sum = mix(sum, cold_call<R>(spans_, texts[next]));
      next = next + 1 == texts.size() ? 0 : next + 1;
    }
    return sum;
  }
  std::size_t calls() const { return calls_; }
  std::size_t texts() const { return decimal().size(); }

private:
  std::size_t calls_;
  std::vector<Span> spans_;
};
#endif

} // namespace zintu::bench

#endif
