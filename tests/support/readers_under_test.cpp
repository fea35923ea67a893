// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "readers_under_test.hpp"

#include <ostream>

#include "reader_table.hpp"

namespace zintu::test {

// The list is built once, on the first call; later calls return the same vector, so references
// into it stay good for the whole run.
const std::vector<ReaderUnderTest> &readers_under_test() {
  static const std::vector<ReaderUnderTest> readers = [] {
    std::vector<ReaderUnderTest> list{{"library", zintu_net_aton}};
    for (std::size_t i = 0; i < detail::reader_count; ++i) {
      const detail::ReaderEntry &entry = detail::readers[i];
      list.push_back({entry.name, entry.read});
    }
    return list;
  }();
  return readers;
}

// Without this, GoogleTest would print a reader as raw bytes.
void PrintTo(const ReaderUnderTest &reader, std::ostream *os) {
  *os << reader.name;
}

} // namespace zintu::test
