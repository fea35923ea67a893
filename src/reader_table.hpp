// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The readers zintu has, and the choice among them. The list is one macro so
// that the names, what each needs of the processor and the entry points
// (reader_table.cpp) come from the same lines; the choice is a pure function
// of the processor's features, so the tests can ask it for any processor.
#ifndef ZINTU_SRC_READER_TABLE_HPP
#define ZINTU_SRC_READER_TABLE_HPP

#include <cstddef>

namespace zintu::detail {

// The processor features a reader may need, as bits.
using Features = unsigned;
inline constexpr Features ssse3 = 1u << 0;
inline constexpr Features bmi2 = 1u << 1;

// X(NAME, NEEDS): the readers, least preferred first. The portable reader
// needs nothing, so some reader always runs. Its entry point is read_NAME.
#define ZINTU_READERS(X)                                                                           \
  X(portable, 0)                                                                                   \
  X(ssse3_bmi2, ssse3 | bmi2)

struct ReaderInfo {
  const char *name;
  Features needs;
};

#define ZINTU_READER_INFO(name, needs) ReaderInfo{#name, needs},
inline constexpr ReaderInfo reader_info[] = {ZINTU_READERS(ZINTU_READER_INFO)};
#undef ZINTU_READER_INFO
inline constexpr std::size_t reader_count = sizeof reader_info / sizeof reader_info[0];

// The index of the most preferred reader whose needs `have` covers. Counted
// without a branch on the features, so each line runs on any processor.
constexpr std::size_t choose(Features have) {
  std::size_t best = 0;
  for (std::size_t i = 0; i < reader_count; ++i) {
    const auto runs = static_cast<std::size_t>((reader_info[i].needs & ~have) == 0);
    best = runs * i + (1 - runs) * best;
  }
  return best;
}

} // namespace zintu::detail

#endif
