// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The readers this build has, in one table, and the choice among them: a
// pure function of the processor's features, so the tests can ask it for
// any processor. The library's zintu_net_aton is the reader it chooses; the
// tests, benchmarks and fuzzers reach every entry through the internal
// library.
#ifndef ZINTU_SRC_READER_TABLE_HPP
#define ZINTU_SRC_READER_TABLE_HPP

#include <cstddef>

#include "compiler.hpp"
#include "readers.hpp"

namespace zintu::detail {

// The processor features a reader may need, as bits.
using Features = unsigned;
inline constexpr Features avx = 1u << 0; // AVX, with the operating system keeping its state
inline constexpr Features bmi2 = 1u << 1;

struct ReaderEntry {
  const char *name; // "portable", "avx_bmi2": the entry point is read_NAME
  Features needs;   // it runs where the processor has all of these
  Reader read;
};

// Least preferred first. The first is the portable reader, which needs
// nothing, so some reader always runs.
ZINTU_INTERNAL extern const ReaderEntry readers[];
ZINTU_INTERNAL extern const std::size_t reader_count;

// The index of the most preferred reader whose needs `have` covers.
ZINTU_INTERNAL std::size_t choose(Features have);

// The features of the processor this runs on, as the readers need them.
// Safe to call from an ifunc resolver.
ZINTU_INTERNAL Features processor_features();

} // namespace zintu::detail

#endif
