// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Every short text over an alphabet with one byte of each class that matters
// is read as the reference reads it, and nothing past the byte the reference
// says decides is touched.
#include <gtest/gtest.h>
#include <zintu/net.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "alphabets.h"
#include "guard_page.hpp"
#include "reference_reader.hpp"

namespace {

// ZINTU_EXHAUSTIVE_QUICK=1 settles for shorter texts in slow runs (valgrind).
bool quick() {
  const char *s = std::getenv("ZINTU_EXHAUSTIVE_QUICK");
  return s != nullptr && std::strcmp(s, "1") == 0;
}

// Checks one NUL-terminated text, laid at the guard page; reports the first
// few disagreements only.
class Checker {
public:
  void check(const unsigned char *text, std::size_t length) {
    const auto want = zintu::test::reference_read(text);
    const char *laid = guard_.place(reinterpret_cast<const char *>(text), want.last + 1);
    const std::string wrong = zintu::test::disagreement(laid, want);
    if (!wrong.empty() && wrong_++ < 20) {
      ADD_FAILURE() << testing::PrintToString(
                           std::string(reinterpret_cast<const char *>(text), length))
                    << ": " << wrong;
    }
    ++texts_;
    accepted_ += static_cast<std::size_t>(want.result);
  }
  std::size_t texts() const { return texts_; }
  std::size_t accepted() const { return accepted_; }
  int wrong() const { return wrong_; }

private:
  zintu::test::GuardPage guard_;
  std::size_t texts_ = 0;
  std::size_t accepted_ = 0;
  int wrong_ = 0;
};

// Calls visit(choice, n) for every sequence of n choices from 0..options-1,
// for every n up to longest.
template <typename Visit>
void for_every_sequence(std::size_t options, std::size_t longest, Visit visit) {
  std::size_t choice[16] = {};
  for (std::size_t n = 0; n <= longest; ++n) {
    for (;;) {
      visit(choice, n);
      std::size_t i = 0;
      while (i < n && ++choice[i] == options) {
        choice[i++] = 0;
      }
      if (i == n) {
        break;
      }
    }
  }
}

// Calls visit(joined, n) for every text of one to `most` of the first
// `options` parts joined by dots, n being how many parts it has.
template <typename Visit>
void for_every_dotted(const char *const *parts, std::size_t options, std::size_t most,
                      Visit visit) {
  for_every_sequence(options, most, [&](const std::size_t *choice, std::size_t n) {
    if (n == 0) {
      return;
    }
    std::string joined;
    for (std::size_t i = 0; i < n; ++i) {
      joined += (i == 0 ? "" : ".");
      joined += parts[choice[i]];
    }
    visit(joined, n);
  });
}

// Checks every text of up to `longest` bytes over `letters`.
void check_every_text(const char *letters, std::size_t count, std::size_t longest) {
  Checker checker;
  for_every_sequence(count, longest, [&](const std::size_t *choice, std::size_t n) {
    unsigned char text[17];
    for (std::size_t i = 0; i < n; ++i) {
      text[i] = static_cast<unsigned char>(letters[choice[i]]);
    }
    text[n] = '\0';
    checker.check(text, n);
  });
  EXPECT_EQ(checker.wrong(), 0);
  std::printf("%zu texts of up to %zu bytes over %zu symbols, %zu of them addresses\n",
              checker.texts(), longest, count, checker.accepted());
}

// The alphabets and their lengths are in alphabets.h, which the board
// programs read too.
TEST(Exhaustive, EveryShortTextAgreesWithTheReference) {
  check_every_text(zintu_alphabet, sizeof zintu_alphabet - 1,
                   quick() ? ZINTU_ALPHABET_LONGEST_QUICK : ZINTU_ALPHABET_LONGEST);
}

TEST(Exhaustive, EveryShortTextOfClassEdgesAgreesWithTheReference) {
  check_every_text(zintu_wide_alphabet, sizeof zintu_wide_alphabet - 1,
                   quick() ? ZINTU_WIDE_ALPHABET_LONGEST_QUICK : ZINTU_WIDE_ALPHABET_LONGEST);
}

// Parts at and around every limit, in every base, joined by dots into texts
// of up to five parts (four in a quick run). Each text is ended three ways;
// those of up to four parts also by the bytes just past a class: ':' after
// the digits, 0x7f and 0x80 either side of the white-space limit, and 0xff,
// the last entry of the hexadecimal table. A fifth part is refused whatever
// ends it, so those texts skip the extra ends and the run stays short.
TEST(Exhaustive, EveryTextOfBoundaryPartsAgreesWithTheReference) {
  static const char *const parts[] = {
      "",         "0",        "08",         "1",          "255",        "256",   "0377",
      "0400",     "0x",       "0xff",       "0x100",      "65535",      "65536", "16777215",
      "16777216", "0xFFFFFF", "4294967295", "4294967296", "0x100000000"};
  static const char *const ends[] = {"", " 9", ",", ":", "\x7f", "\x80", "\xff"};
  constexpr std::size_t ends_of_five_parts = 3;
  const std::size_t options = sizeof parts / sizeof *parts;
  const std::size_t most_parts = quick() ? 4 : 5;
  Checker checker;
  for_every_dotted(parts, options, most_parts, [&](const std::string &joined, std::size_t n) {
    const std::size_t end_count = n < 5 ? sizeof ends / sizeof *ends : ends_of_five_parts;
    for (std::size_t e = 0; e < end_count; ++e) {
      const std::string text = joined + ends[e];
      checker.check(reinterpret_cast<const unsigned char *>(text.c_str()), text.size());
    }
  });
  EXPECT_EQ(checker.wrong(), 0);
  std::printf("%zu texts of one to %zu boundary parts, %zu of them addresses\n", checker.texts(),
              most_parts, checker.accepted());
}

// Dotted decimal in every layout of one to four parts of one to four
// digits, each part at or beside a value where reading it changes course (a
// lone or leading zero, 25, 255, 256, a fourth digit), each text ended five
// ways. A quick run takes the first twenty parts, which still reach every
// length of text and every turn a part of up to three digits can take.
TEST(Exhaustive, EveryDottedDecimalLayoutAgreesWithTheReference) {
  static const char *const parts[] = {"0",   "1",   "2",   "9",    "24",  "25",   "26",   "99",
                                      "010", "100", "199", "249",  "250", "255",  "256",  "259",
                                      "260", "299", "300", "1000", "5",   "00",   "10",   "19",
                                      "20",  "29",  "30",  "200",  "999", "0255", "2550", "9999"};
  static const char *const ends[] = {"", " 1", ",", ".", "x"};
  const std::size_t options = quick() ? 20 : sizeof parts / sizeof *parts;
  const std::size_t most_parts = 4;
  Checker checker;
  for_every_dotted(parts, options, most_parts, [&](const std::string &joined, std::size_t) {
    for (const char *end : ends) {
      const std::string text = joined + end;
      checker.check(reinterpret_cast<const unsigned char *>(text.c_str()), text.size());
    }
  });
  EXPECT_EQ(checker.wrong(), 0);
  std::printf("%zu dotted-decimal texts of one to %zu parts, %zu of them addresses\n",
              checker.texts(), most_parts, checker.accepted());
}

// Dotted-decimal addresses with one byte changed, or one more put in, at
// every place: the text leaves the four short parts there, in whatever state
// the reading is (after a first, second or third digit, where a dot or a
// digit should be, after a lone "0", in the fourth part or past it), by a
// digit, a dot, a prefix letter, another letter, white space, a byte that
// ends nothing, a byte above 0x7f or the NUL.
TEST(Exhaustive, EveryByteOfADottedAddressChangedAgreesWithTheReference) {
  static const char *const addresses[] = {"1.22.133.4", "123.45.6.78", "255.0.10.200",
                                          "9.87.0.255"};
  static const char bytes[] = {'0', '7',  '9',  '.', 'x',    'X', 'a',
                               ' ', '\t', '\n', ',', '\x80', '\0'};
  Checker checker;
  for (const std::string address : addresses) {
    for (std::size_t at = 0; at <= address.size(); ++at) {
      for (const char byte : bytes) {
        std::string changed = address;
        if (at < address.size()) {
          changed[at] = byte;
          checker.check(reinterpret_cast<const unsigned char *>(changed.c_str()), changed.size());
        }
        std::string longer = address;
        longer.insert(at, 1, byte);
        checker.check(reinterpret_cast<const unsigned char *>(longer.c_str()), longer.size());
      }
    }
  }
  EXPECT_EQ(checker.wrong(), 0);
  std::printf("%zu dotted-decimal texts changed at one place, %zu of them addresses\n",
              checker.texts(), checker.accepted());
}

} // namespace
