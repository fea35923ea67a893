// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// What the reader accepts, what it stores, and what it refuses.
#include <gtest/gtest.h>
#include <zintu/net.h>

#include <cstring>

#include "cases.hpp"

namespace {

using zintu::test::accepted_cases;
using zintu::test::refused_cases;

// The tests run shared case tables and one fixed address through zintu_net_aton, checking its
// answer and the bytes it leaves. This pattern fills the destination first, so a refused text that
// changed it shows up.
constexpr unsigned char poison[4] = {0xde, 0xad, 0xbe, 0xef};

TEST(Verdict, AcceptedTextsStoreTheirAddressInNetworkOrder) {
  for (const auto &c : accepted_cases()) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    struct in_addr a;
    std::memcpy(&a, poison, 4);
    ASSERT_EQ(zintu_net_aton(c.text.c_str(), &a), 1);
    unsigned char got[4];
    std::memcpy(got, &a, 4);
    EXPECT_EQ(0, std::memcmp(got, c.bytes.data(), 4))
        << unsigned(got[0]) << '.' << unsigned(got[1]) << '.' << unsigned(got[2]) << '.'
        << unsigned(got[3]);
  }
}

TEST(Verdict, RefusedTextsLeaveTheDestinationAlone) {
  for (const auto &t : refused_cases()) {
    SCOPED_TRACE(testing::PrintToString(t));
    struct in_addr a;
    std::memcpy(&a, poison, 4);
    EXPECT_EQ(zintu_net_aton(t.c_str(), &a), 0);
    EXPECT_EQ(0, std::memcmp(&a, poison, 4));
  }
}

TEST(Verdict, NullDestinationOnlyAnswers) {
  for (const auto &c : accepted_cases()) {
    EXPECT_EQ(zintu_net_aton(c.text.c_str(), nullptr), 1) << c.text;
  }
  for (const auto &t : refused_cases()) {
    EXPECT_EQ(zintu_net_aton(t.c_str(), nullptr), 0) << t;
  }
}

TEST(Verdict, DestinationAtEveryAlignmentGetsExactlyFourBytes) {
  // The 16-byte alignment makes offset the destination's exact misalignment. At the last offset,
  // 7, the address ends at byte 10, leaving five bytes to reveal an overrun.
  alignas(16) unsigned char area[16];
  for (std::size_t offset = 0; offset < 8; ++offset) {
    SCOPED_TRACE(offset);
    std::memset(area, 0xaa, sizeof area);
    auto *dst = reinterpret_cast<struct in_addr *>(area + offset);
    ASSERT_EQ(zintu_net_aton("10.20.30.40", dst), 1);
    for (std::size_t i = 0; i < sizeof area; ++i) {
      const bool inside = i >= offset && i < offset + 4;
      // With offset 3, area[3] to area[6] must be 10, 20, 30 and 40, and the other twelve bytes
      // still 0xaa.
      const unsigned char want = inside ? static_cast<unsigned char>(10 * (i - offset + 1)) : 0xaa;
      EXPECT_EQ(area[i], want) << "byte " << i;
    }
    // 400 does not fit in a byte, so this text is refused, and the first and last bytes must keep
    // the address stored just before.
    ASSERT_EQ(zintu_net_aton("10.20.30.400", dst), 0);
    EXPECT_EQ(area[offset], 10);
    EXPECT_EQ(area[offset + 3], 40);
  }
}

} // namespace
