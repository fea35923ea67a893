// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The readers every test runs over: "library", zintu_net_aton as the
// library was loaded, then each reader of the library's table by its name.
#ifndef ZINTU_TESTS_READERS_UNDER_TEST_HPP
#define ZINTU_TESTS_READERS_UNDER_TEST_HPP

#include <zintu/net.h>

#include <ostream>
#include <string>
#include <vector>

namespace zintu::test {

using Read = int (*)(const char *, struct in_addr *);

struct ReaderUnderTest {
  std::string name;
  Read read;
};

const std::vector<ReaderUnderTest> &readers_under_test();

// For GoogleTest's parameter names and messages.
void PrintTo(const ReaderUnderTest &reader, std::ostream *os);

} // namespace zintu::test

#endif
