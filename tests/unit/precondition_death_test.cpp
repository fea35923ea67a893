// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// A null text is the caller's bug: the check fires in every build type, and
// the C library's own facility reports it, in that library's own order.
#include <gtest/gtest.h>
#include <zintu/net.h>

#include <errno.h>

#include <ostream>
#include <sstream>
#include <string>

namespace {

// The report's line: `before`, the line of the check in the source, then
// `after`.
struct ReportLine {
  std::string before;
  std::string after;
};

// Each report must hold the file, the check's line (the build finds it in
// the source), the routine and the expression, each in its own place. GoogleTest's regular
// expressions on Windows have no alternation or groups, so the report is matched here.
ReportLine expected_report() {
  const std::string file = "src/zninetaton.cpp";
  const std::string expression = "cp != ((void *)0)";
#if defined(_WIN32)
  // The C runtime's message, then file and line; the message names both.
  return {"Assertion failed: zintu_net_aton: " + expression + ", file " + file + ", line ", ""};
#elif defined(__GLIBC__)
  // glibc's own facility starts with the program's name; a report written
  // by hand would not.
  return {std::string(program_invocation_short_name) + ": " + file + ":",
          ": zintu_net_aton: Assertion `" + expression + "' failed."};
#elif defined(__linux__) && !defined(__BIONIC__)
  // musl.
  return {"Assertion failed: " + expression + " (" + file + ": zintu_net_aton: ", ")"};
#else
  // A C library the tests have not met yet: the pieces anywhere.
  return {};
#endif
}

bool is_report_line(std::string line, const ReportLine &want) {
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  const std::size_t fixed = want.before.size() + want.after.size();
  if (line.size() <= fixed || line.compare(0, want.before.size(), want.before) != 0 ||
      line.compare(line.size() - want.after.size(), want.after.size(), want.after) != 0) {
    return false;
  }
  return line.substr(want.before.size(), line.size() - fixed) == std::to_string(ZINTU_REQUIRE_LINE);
}

class HoldsTheReport : public testing::MatcherInterface<const std::string &> {
public:
  bool MatchAndExplain(const std::string &report, testing::MatchResultListener *) const override {
    const ReportLine want = expected_report();
    if (want.before.empty()) {
      return report.find("zintu_net_aton") != std::string::npos &&
             report.find("cp != ((void *)0)") != std::string::npos &&
             report.find("src/zninetaton.cpp") != std::string::npos &&
             report.find(std::to_string(ZINTU_REQUIRE_LINE)) != std::string::npos;
    }
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
      if (is_report_line(line, want)) {
        return true;
      }
    }
    return false;
  }
  void DescribeTo(std::ostream *os) const override {
    const ReportLine want = expected_report();
    *os << "has the line \"" << want.before << ZINTU_REQUIRE_LINE << want.after << "\"";
  }
};

TEST(PreconditionDeathTest, NullTextEndsTheProcessNamingRoutineAndExpression) {
  struct in_addr a;
  const char *volatile text = nullptr;
  EXPECT_DEATH(zintu_net_aton(text, &a), testing::MakeMatcher(new HoldsTheReport));
}

} // namespace
