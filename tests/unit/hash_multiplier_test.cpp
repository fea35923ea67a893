// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The AVX + BMI2 reader's hash multiplier is the first of its candidates
// that hashes the layouts perfectly, so it can be found again when they or
// the number of slots change: this test is that search.
#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <sstream>

#include "avx_bmi2/layouts.hpp"

namespace {

using namespace zintu::detail::avx_bmi2;

TEST(HashMultiplier, IsTheFirstCandidateThatHashesTheLayoutsPerfectly) {
  std::uint32_t found = 0;
  for (std::uint32_t k = 1; k <= (1u << 20) && found == 0; ++k) {
    if (hashes_perfectly(multiplier_candidate(k))) {
      found = multiplier_candidate(k);
    }
  }
  std::ostringstream said;
  said << std::hex << std::showbase << found;
  ASSERT_NE(found, 0u) << "no candidate of the first 2^20 hashes the layouts perfectly";
  EXPECT_EQ(found, hash_multiplier) << "the search finds " << said.str()
                                    << ": make it hash_multiplier in src/avx_bmi2/layouts.hpp";
}

} // namespace
