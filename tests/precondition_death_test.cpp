// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// A null text is the caller's bug: the check fires in every build type.
#include <gtest/gtest.h>
#include <zintu/net.h>

namespace {

TEST(PreconditionDeathTest, NullTextEndsTheProcessNamingRoutineAndExpression) {
  struct in_addr a;
  const char *volatile text = nullptr;
  EXPECT_DEATH(zintu_net_aton(text, &a),
               "zninetaton\\.cpp:[0-9]+: zintu_net_aton: .*cp != \\(\\(void \\*\\)0\\)");
}

} // namespace
