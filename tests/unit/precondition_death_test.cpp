// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// A null text is the caller's bug: the check fires in every build type.
#include <gtest/gtest.h>
#include <zintu/net.h>

namespace {

TEST(PreconditionDeathTest, NullTextEndsTheProcessNamingRoutineAndExpression) {
  // Each C library orders its report its own way (glibc: file, line,
  // function, expression; musl: expression, file, function, line; Windows:
  // its message, which names function and expression, then file and line),
  // and GoogleTest's simple regular expressions on Windows have no
  // alternation or groups. So each piece is matched on its own, in a pattern
  // both regular expression flavours read alike.
  const char *const pieces[] = {"zintu_net_aton", "cp != \\(\\(void \\*\\)0\\)",
                                "zninetaton\\.cpp"};
  for (const char *piece : pieces) {
    struct in_addr a;
    const char *volatile text = nullptr;
    EXPECT_DEATH(zintu_net_aton(text, &a), piece);
  }
}

} // namespace
