// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The reader stops at the byte that ends or breaks the address: with the
// next byte unreadable, any look further faults. Nor does it look back:
// laid right after an unreadable page, the same texts fault on any read
// before their first byte.
#include <gtest/gtest.h>
#include <zintu/net.h>

#include <string>

#include "guard_page.hpp"

namespace {

struct Laid {
  std::string bytes; // the text up to and including the last byte the reader may read
  int result;
};

TEST(GuardPage, NothingBeforeTheTextOrPastTheDecidingByteIsRead) {
  const Laid cases[] = {
      // ended by NUL
      {std::string("1.2.3.4", 8), 1},
      {std::string("0x", 3), 0},
      {std::string("", 1), 0},
      {std::string("1.2.3.", 7), 0},
      // ended by white space, with more text that must stay unread
      {"1.2.3.4 ", 1},
      {"127.1\t", 1},
      {"0x \n", 0},
      // broken by a byte
      {"1.2.3.4,", 0},
      {"1.2.3.4.", 0},
      {"256.", 0},
      {"1.2.3.256 ", 0},
      {"08", 0},
      {"0xg", 0},
      {"1..", 0},
      {"a", 0},
      {"1.2.3.4\x85", 0},
      // broken at the digit that no longer fits in 32 bits
      {"4294967296", 0},
      {"0x100000000", 0},
      {"040000000000", 0},
      // a fourth part past 255, read to its NUL
      {std::string("255.255.255.2551", 17), 0},
  };
  zintu::test::GuardPage guard;
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    struct in_addr a;
    EXPECT_EQ(zintu_net_aton(guard.place(c.bytes), &a), c.result);
    EXPECT_EQ(zintu_net_aton(guard.place_at_start(c.bytes), &a), c.result);
  }
}

} // namespace
