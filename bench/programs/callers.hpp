// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Callers with work of their own between the calls, and callers with none.
#ifndef ZINTU_BENCH_PROGRAMS_CALLERS_HPP
#define ZINTU_BENCH_PROGRAMS_CALLERS_HPP

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "../readers.hpp"
#include "calls.hpp"

namespace zintu::bench {

// A caller with a table of its own, 16 to 48 KiB, walked between the calls:
// each read's place comes from the value the last read found, so a line the
// reader pushed out of L1 costs the caller its whole wait for L2, as it
// does a program that chases its own pointers. Independent reads would hide
// those waits under each other and show no cost.
class L1Caller {
public:
  L1Caller(std::size_t table_bytes, std::size_t calls)
      : calls_(5000, calls), table_(table_bytes / sizeof(std::uint64_t)) {
    for (auto &v : table_) {
      v = random_u32();
    }
  }
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    std::uint64_t v = 0;
    const std::uint64_t n = table_.size();
    for (std::uint32_t i : calls_.order) {
      for (int k = 0; k < reads_between; ++k) {
        v = table_[static_cast<std::size_t>(((v & 0xffffffffu) * n) >> 32)] + v;
      }
      sum = mix(sum, R::read(calls_.texts[i]));
    }
    return sum + v;
  }

private:
  static constexpr int reads_between = 32;
  Calls calls_;
  std::vector<std::uint64_t> table_;
};

// The request handler's other work: a chain of many distinct functions,
// kept out of line, each a few reads of 256 KiB of data, about 32 KiB of
// code in all, so the reader's code and data meet a full L1 on every call.
constexpr std::size_t handler_data_words = 256 * 1024 / sizeof(std::uint64_t);
constexpr std::size_t handler_steps = 512;

template <std::size_t N>
__attribute__((noinline)) std::uint64_t handler_step(std::uint64_t x, const std::uint64_t *data,
                                                     std::uint64_t seed) {
  constexpr std::uint64_t k = 0x9e3779b97f4a7c15ull * (2 * N + 1);
  const std::uint64_t at = (seed + N * 0x9e3779b1u) & (handler_data_words - 1);
  x ^= data[at] + k;
  x = (x << (N % 29 + 3)) | (x >> (61 - N % 29));
  x += (x >> 17) ^ (N * 0x1234567u);
  return x;
}

// The whole chain, direct calls one after the other, the same for each reader;
// in blocks of 64, as compilers limit how long a fold expression may be.
constexpr std::size_t handler_block = 64;

template <std::size_t B, std::size_t... I>
std::uint64_t handle_block(std::uint64_t x, const std::uint64_t *data, std::uint64_t seed,
                           std::index_sequence<I...>) {
  ((x = handler_step<B * handler_block + I>(x, data, seed)), ...);
  return x;
}

template <std::size_t... B>
std::uint64_t handle_blocks(std::uint64_t x, const std::uint64_t *data, std::uint64_t seed,
                            std::index_sequence<B...>) {
  ((x = handle_block<B>(x, data, seed, std::make_index_sequence<handler_block>{})), ...);
  return x;
}

__attribute__((noinline)) inline std::uint64_t handle(std::uint64_t x, const std::uint64_t *data,
                                                      std::uint64_t seed) {
  return handle_blocks(x, data, seed, std::make_index_sequence<handler_steps / handler_block>{});
}

class RequestHandler {
public:
  explicit RequestHandler(std::size_t requests)
      : calls_(5000, requests), data_(handler_data_words) {
    for (auto &v : data_) {
      v = random_u32();
    }
  }
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    for (std::uint32_t i : calls_.order) {
      const Answer a = R::read(calls_.texts[i]);
      const std::uint64_t seed = a != 0 ? address_of(a) : 1;
      sum = mix(sum, handle(seed, data_.data(), seed));
    }
    return sum;
  }

private:
  Calls calls_;
  std::vector<std::uint64_t> data_;
};

// One call at a time: the text of each call is chosen by the last call's
// result, so no call can start before the last has ended.
class Latency {
public:
  explicit Latency(std::size_t calls) : texts_(random_dotted(5000)), calls_(calls) {}
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    std::uint32_t a = 0;
    for (std::size_t i = 0; i < calls_; ++i) {
      const std::size_t next = ((a ^ i) * 0x9e3779b1u >> 7) % texts_.size();
      const Answer answer = R::read(texts_[next]);
      a = answer != 0 ? address_of(answer) : 1;
      sum = mix(sum, a);
    }
    return sum;
  }

private:
  Texts texts_;
  std::size_t calls_;
};

// Calls back to back, each text picked at random, nothing between them but
// folding in the result: reading is nearly the whole program.
class BackToBack {
public:
  explicit BackToBack(std::size_t calls) : calls_(5000, calls) {}
  template <typename R> std::uint64_t run() {
    std::uint64_t sum = 0;
    for (std::uint32_t i : calls_.order) {
      sum = mix(sum, R::read(calls_.texts[i]));
    }
    return sum;
  }

private:
  Calls calls_;
};

} // namespace zintu::bench

#endif
