// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The generated version header: its macros must describe one version.
#include <zintu/version.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Version, NumberAndStringAgreeWithTheParts) {
  static_assert(ZINTU_VERSION_MINOR < 100 && ZINTU_VERSION_PATCH < 100,
                "ZINTU_VERSION gives minor and patch two decimal digits each");
  EXPECT_EQ(ZINTU_VERSION,
            ZINTU_VERSION_MAJOR * 10000 + ZINTU_VERSION_MINOR * 100 + ZINTU_VERSION_PATCH);
  EXPECT_EQ(std::string(ZINTU_VERSION_STRING), std::to_string(ZINTU_VERSION_MAJOR) + "." +
                                                   std::to_string(ZINTU_VERSION_MINOR) + "." +
                                                   std::to_string(ZINTU_VERSION_PATCH));
}

} // namespace
