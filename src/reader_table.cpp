// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "reader_table.hpp"

namespace zintu::detail {

// The vector reader is built where the shared library can choose it at
// load time (see CMakeLists.txt); every other build has the portable one.
const ReaderEntry readers[] = {
    {"portable", 0, read_portable},
#if defined(ZINTU_DISPATCH)
    {"avx_bmi2", avx | bmi2, read_avx_bmi2},
#endif
};
const std::size_t reader_count = sizeof readers / sizeof readers[0];

// Without a branch on the features, so each line runs on any processor and
// the coverage build can count them all. The ifunc resolver calls it.
ZINTU_NO_INSTRUMENT std::size_t choose(Features have) {
  std::size_t best = 0;
  for (std::size_t i = 0; i < reader_count; ++i) {
    const auto runs = static_cast<std::size_t>((readers[i].needs & ~have) == 0);
    best = runs * i + (1 - runs) * best;
  }
  return best;
}

#if defined(ZINTU_DISPATCH)
ZINTU_NO_INSTRUMENT Features processor_features() {
  // An ifunc may be resolved before the constructor that would fill in the
  // processor's features.
  __builtin_cpu_init();
  const auto has_avx = static_cast<unsigned>(static_cast<int>(__builtin_cpu_supports("avx")) != 0);
  const auto has_bmi2 =
      static_cast<unsigned>(static_cast<int>(__builtin_cpu_supports("bmi2")) != 0);
  return has_avx * avx | has_bmi2 * bmi2;
}
#else
Features processor_features() {
  return 0; // the portable reader, the one reader here, needs nothing
}
#endif

} // namespace zintu::detail
