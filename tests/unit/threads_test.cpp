// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The reader keeps no state: many threads at once get the same answers.
#include <gtest/gtest.h>
#include <zintu/net.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "cases.hpp"

namespace {

// Eight threads spin on one flag so that they start together, then each runs both case tables 200
// times. Mismatches go to a shared atomic counter, read only after every thread is joined.
TEST(Threads, ConcurrentCallsAgree) {
  std::atomic<int> wrong{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      while (!go.load()) {
        std::this_thread::yield();
      }
      for (int round = 0; round < 200; ++round) {
        for (const auto &c : zintu::test::accepted_cases()) {
          struct in_addr a;
          // When the call does not return 1, the || skips the compare, so a, which starts
          // uninitialised, is not read after a refusal.
          if (zintu_net_aton(c.text.c_str(), &a) != 1 || std::memcmp(&a, c.bytes.data(), 4) != 0) {
            ++wrong;
          }
        }
        for (const auto &text : zintu::test::refused_cases()) {
          if (zintu_net_aton(text.c_str(), nullptr) != 0) {
            ++wrong;
          }
        }
      }
    });
  }
  go = true;
  for (auto &t : threads) {
    t.join();
  }
  EXPECT_EQ(wrong.load(), 0);
}

} // namespace
