// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// What the whole programs share: how a result is folded into the program's
// own, and the texts a caller reads in a random order of calls.
#ifndef ZINTU_BENCH_PROGRAMS_CALLS_HPP
#define ZINTU_BENCH_PROGRAMS_CALLS_HPP

#include <cstddef>
#include <cstdint>
#include <vector>

#include "../texts.hpp"

namespace zintu::bench {

inline std::uint64_t mix(std::uint64_t sum, std::uint64_t v) {
  return (sum ^ v) * 0x100000001b3ull;
}

// `count` random dotted-decimal texts, and `calls` picks among them.
struct Calls {
  Calls(std::size_t count, std::size_t calls) : texts(random_dotted(count)) {
    for (std::size_t i = 0; i < calls; ++i) {
      order.push_back(static_cast<std::uint32_t>(below(count)));
    }
  }
  Texts texts;
  std::vector<std::uint32_t> order;
};

} // namespace zintu::bench

#endif
