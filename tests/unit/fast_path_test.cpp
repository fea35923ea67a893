// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// What the AVX + BMI2 reader's pass keeps: the common dotted-decimal
// addresses end in the pass and are never handed to the portable reader.
// A fault there changes no verdict, only speed, so it shows only here,
// through the tests' build of that reader, which counts its hand-overs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "readers_under_test.hpp"
#include "reference_reader.hpp"

#if defined(ZINTU_TEST_DISPATCHED)
#include "reader_table.hpp"

namespace {

bool runs_here() {
  for (const auto &reader : zintu::test::readers_under_test()) {
    if (reader.name == "avx_bmi2") {
      return reader.runs_here;
    }
  }
  return false;
}

// How many times the pass handed `text` over (0 or 1), having checked its
// verdict and address against the reference.
unsigned hand_overs(const std::string &text) {
  const auto want =
      zintu::test::reference_read(reinterpret_cast<const unsigned char *>(text.c_str()));
  zintu::detail::pass_hand_overs = 0;
  const std::string wrong =
      zintu::test::disagreement(zintu::detail::read_avx_bmi2_observed, text.c_str(), want);
  const unsigned count = zintu::detail::pass_hand_overs;
  EXPECT_EQ(wrong, "") << testing::PrintToString(text);
  return count / 2; // disagreement() reads the text twice
}

class FastPath : public testing::Test {
protected:
  void SetUp() override {
    if (!runs_here()) {
      GTEST_SKIP() << "avx_bmi2 cannot run on this processor";
    }
  }
};

TEST_F(FastPath, AddressesInEverydayUseEndInThePass) {
  for (const char *text : {"8.8.8.8", "1.2.3.4", "10.0.0.0", "10.0.0.1", "127.0.0.1", "192.168.1.1",
                           "172.16.254.1", "255.255.255.255", "1.1.1.1", "100.64.0.10", "9.9.9.9",
                           "203.0.113.255", "127.1", "10.1.2"}) {
    EXPECT_EQ(hand_overs(text), 0u) << text;
  }
}

// Each text here leaves the common form, so the pass must hand it over:
// without these, a count that never moves would pass the test above.
TEST_F(FastPath, OtherFormsAreHandedOver) {
  for (const char *text : {"0", "0x1", "010.1", "1.2.3.0255", "1234", "300", "1.2.3.256",
                           "1.2.65535", "4294967295", "1.2.3.1x"}) {
    EXPECT_EQ(hand_overs(text), 1u) << text;
  }
}

// What the pass settles alone, with no hand-over: a first part past 255
// before a dot, a fourth past 255, and a byte after the parts that may be
// white space or is not (the locale or the byte decides, not the portable
// reader).
TEST_F(FastPath, TextsThePassSettlesItself) {
  for (const char *text : {"256.1.2.3", "300.1", "999.1", "11.22.33.256", "11.22.33.259",
                           "1.2.3.4 ", "1.2.3.4\t", "1.2.3.4y", "1.2.3.4~", "1.2.3.4\x80"}) {
    EXPECT_EQ(hand_overs(text), 0u) << testing::PrintToString(text);
  }
}

// The pass's states within a part, as its design names them: the digits so
// far leave room for `one` more digit or two (`one`, `two`: the part is "1"
// or "2"; `low`), for one more up to 255 (`twenty_five`), or for none
// (`full`: three digits, a third past 255, or a lone "0").
enum class Part { start, one, two, low, twenty_five, full };

Part after_digit(Part state, char digit) {
  const int d = digit - '0';
  switch (state) {
  case Part::start:
    return d == 0 ? Part::full : d == 1 ? Part::one : d == 2 ? Part::two : Part::low;
  case Part::one:
    return Part::low;
  case Part::two:
    return d < 5 ? Part::low : d == 5 ? Part::twenty_five : Part::full;
  default:
    return Part::full; // low, or twenty_five followed by a digit up to 5
  }
}

// The pairs of (dots read, state) the pass gives up at a place to fit its
// rows, so that reaching one there hands the text over.
struct Dropped {
  std::size_t place;
  unsigned dots;
  Part state;
};
constexpr Dropped dropped[] = {{7, 2, Part::twenty_five},
                               {7, 3, Part::full},
                               {8, 2, Part::twenty_five},
                               {8, 3, Part::twenty_five},
                               {9, 3, Part::twenty_five}};

// Whether the pass must hand a dotted-decimal address over: at its first
// byte if that is "0", or where it reaches a dropped pair.
bool must_hand_over(const std::string &text) {
  if (text[0] == '0') {
    return true;
  }
  unsigned dots = 0;
  Part state = Part::start;
  for (std::size_t place = 0; place <= text.size(); ++place) {
    for (const Dropped &d : dropped) {
      if (d.place == place && d.dots == dots && d.state == state) {
        return true;
      }
    }
    if (place == text.size()) {
      break;
    }
    if (text[place] == '.') {
      ++dots;
      state = Part::start;
    } else {
      state = after_digit(state, text[place]);
    }
  }
  return false;
}

// Every layout of one to four parts of one to three digits, each part
// spelled in every way that takes the states a different course, ends in
// the pass unless it meets a dropped pair.
TEST_F(FastPath, EveryDottedDecimalLayoutEndsInThePassBarTheDroppedPairs) {
  const std::vector<std::string> parts = {"0",   "1",   "2",   "5",   "9",  "10", "19",
                                          "20",  "24",  "25",  "26",  "29", "99", "100",
                                          "199", "200", "249", "250", "255"};
  std::vector<std::string> texts = {""};
  for (unsigned count = 1; count <= 4; ++count) {
    std::vector<std::string> longer;
    for (const std::string &before : texts) {
      for (const std::string &part : parts) {
        const std::string text = before.empty() ? part : before + "." + part;
        longer.push_back(text);
        const unsigned want = must_hand_over(text) ? 1 : 0;
        if (hand_overs(text) != want) {
          ADD_FAILURE() << text << (want != 0 ? " should be" : " should not be") << " handed over";
        }
      }
    }
    texts = std::move(longer);
  }
}

} // namespace
#endif
