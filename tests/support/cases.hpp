// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Texts with known verdicts, shared by the tests that need real examples.
#ifndef ZINTU_TESTS_CASES_HPP
#define ZINTU_TESTS_CASES_HPP

#include <array>
#include <string>
#include <vector>

namespace zintu::test {

struct Accepted {
  std::string text;
  std::array<unsigned char, 4> bytes;
};

// Built with lengths so embedded bytes such as NUL survive.
inline const std::vector<Accepted> &accepted_cases() {
  static const std::vector<Accepted> cases = {
#define ZINTU_ACCEPTED(t, b0, b1, b2, b3) {std::string(t, sizeof(t) - 1), {b0, b1, b2, b3}},
#define ZINTU_REFUSED(t)
#include "cases.inc"
#undef ZINTU_ACCEPTED
#undef ZINTU_REFUSED
  };
  return cases;
}

inline const std::vector<std::string> &refused_cases() {
  static const std::vector<std::string> cases = {
#define ZINTU_ACCEPTED(t, b0, b1, b2, b3)
#define ZINTU_REFUSED(t) std::string(t, sizeof(t) - 1),
#include "cases.inc"
#undef ZINTU_ACCEPTED
#undef ZINTU_REFUSED
  };
  return cases;
}

} // namespace zintu::test

#endif
