// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "readers_under_test.hpp"

#include <ostream>

#include "reader_table.hpp"

namespace zintu::test {

// Read off the processor here, not through the library, so a library that
// misjudges the processor cannot make its tests skip a reader.
unsigned this_processor() {
  unsigned have = 0;
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx")) {
    have |= detail::avx;
  }
  if (__builtin_cpu_supports("bmi2")) {
    have |= detail::bmi2;
  }
#endif
  return have;
}

const std::vector<ReaderUnderTest> &readers_under_test() {
  static const std::vector<ReaderUnderTest> readers = [] {
    std::vector<ReaderUnderTest> list{{"library", zintu_net_aton, true}};
    const detail::Features have = this_processor();
    for (std::size_t i = 0; i < detail::reader_count; ++i) {
      const detail::ReaderEntry &entry = detail::readers[i];
      list.push_back({entry.name, entry.read, (entry.needs & ~have) == 0});
    }
    return list;
  }();
  return readers;
}

void PrintTo(const ReaderUnderTest &reader, std::ostream *os) {
  *os << reader.name;
}

} // namespace zintu::test
