// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// A null text is the caller's bug: the check fires in every build type, and
// the C library's own facility reports it, in that library's own order.
#include <gtest/gtest.h>
#include <zintu/net.h>

#include <errno.h>

#include <ostream>
#include <regex>
#include <string>

namespace {

// Each report must hold the file, a line number above 0, the routine and the
// expression, each in its own place. GoogleTest's regular expressions on
// Windows have no alternation or groups, so the report is matched here with
// std::regex instead, a whole line of it.
std::string expected_report() {
  const std::string file = R"(src/zninetaton\.cpp)";
  const std::string line = "[1-9][0-9]*";
  const std::string expression = R"(cp != \(\(void \*\)0\))";
#if defined(_WIN32)
  // The C runtime's message, then file and line; the message names both.
  return "Assertion failed: zintu_net_aton: " + expression + ", file " + file + ", line " + line;
#elif defined(__GLIBC__)
  // glibc's own facility starts with the program's name; a report written
  // by hand would not.
  return std::regex_replace(program_invocation_short_name, std::regex(R"([^A-Za-z0-9_])"),
                            R"(\$&)") +
         ": " + file + ":" + line + ": zintu_net_aton: Assertion `" + expression + "' failed\\.";
#elif defined(__linux__) && !defined(__BIONIC__)
  // musl.
  return "Assertion failed: " + expression + " \\(" + file + ": zintu_net_aton: " + line + "\\)";
#else
  // A C library the tests have not met yet: its pieces in any order.
  return "(?=.*" + expression + ")(?=.*" + file + ")(?=.*zintu_net_aton).*";
#endif
}

class WholeLineOfReport : public testing::MatcherInterface<const std::string &> {
public:
  bool MatchAndExplain(const std::string &report,
                       testing::MatchResultListener *listener) const override {
    const bool found =
        std::regex_search(report, std::regex("(^|\n)" + expected_report() + "\r?\n"));
    if (!found) {
      *listener << "which has no line matching " << expected_report();
    }
    return found;
  }
  void DescribeTo(std::ostream *os) const override {
    *os << "has a line matching " << expected_report();
  }
};

TEST(PreconditionDeathTest, NullTextEndsTheProcessNamingRoutineAndExpression) {
  struct in_addr a;
  const char *volatile text = nullptr;
  EXPECT_DEATH(zintu_net_aton(text, &a), testing::MakeMatcher(new WholeLineOfReport));
}

} // namespace
