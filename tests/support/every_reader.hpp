// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// A GoogleTest fixture whose tests run once for each reader under test
// (readers_under_test.hpp), named SUITE.TEST/READER:
//
//   class Verdict : public zintu::test::EveryReader {};
//   ZINTU_OVER_EVERY_READER(Verdict);
//   TEST_P(Verdict, ...) { ... read(text, &a) ... }
#ifndef ZINTU_TESTS_EVERY_READER_HPP
#define ZINTU_TESTS_EVERY_READER_HPP

#include <gtest/gtest.h>

#include <string>

#include "readers_under_test.hpp"

namespace zintu::test {

class EveryReader : public testing::TestWithParam<ReaderUnderTest> {
protected:
  // The reader under test.
  static int read(const char *text, struct in_addr *dst) { return GetParam().read(text, dst); }
};

inline std::string reader_name(const testing::TestParamInfo<ReaderUnderTest> &info) {
  return info.param.name;
}

} // namespace zintu::test

#define ZINTU_OVER_EVERY_READER(Suite)                                                             \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(zintu::test::readers_under_test()),          \
                           zintu::test::reader_name)

#endif
