// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The fuzzer's seed corpus, replayed against the reference in every build.
#include <gtest/gtest.h>
#include <zintu/net.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "guard_page.hpp"
#include "reference_reader.hpp"

namespace {

TEST(FuzzCorpus, EverySeedAgreesWithTheReference) {
  zintu::test::GuardPage guard;
  int seeds = 0;
  for (const auto &entry : std::filesystem::directory_iterator(ZINTU_FUZZ_CORPUS_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text = text.c_str(); // the reader sees the text up to its first NUL
    const auto want =
        zintu::test::reference_read(reinterpret_cast<const unsigned char *>(text.c_str()));
    const char *laid = guard.place(text.c_str(), want.last + 1);
    EXPECT_EQ(zintu::test::disagreement(laid, want), "") << entry.path();
    ++seeds;
  }
  EXPECT_GT(seeds, 0);
}

} // namespace
