// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The unit tests on a bare-metal board, where GoogleTest does not run: the
// shared table of texts, then random texts, most of them nearly addresses,
// each read by the library and by the reference reader built for the same
// board. Prints what it checked and exits 0 when all agree; the random run
// stops at the first text they disagree on.
#include <zintu/net.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "reference_reader.hpp"

namespace {

struct Accepted {
  const char *text;
  unsigned char bytes[4];
};

const Accepted accepted[] = {
#define ZINTU_ACCEPTED(t, b0, b1, b2, b3) {t, {b0, b1, b2, b3}},
#define ZINTU_REFUSED(t)
#include "cases.inc"
#undef ZINTU_ACCEPTED
#undef ZINTU_REFUSED
};

const char *const refused[] = {
#define ZINTU_ACCEPTED(t, b0, b1, b2, b3)
#define ZINTU_REFUSED(t) t,
#include "cases.inc"
#undef ZINTU_ACCEPTED
#undef ZINTU_REFUSED
};

// Prints a text with every byte outside printable ASCII as \xHH.
void print_text(const char *text) {
  std::printf("\"");
  for (const char *p = text; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      std::printf("%c", c);
    } else {
      std::printf("\\x%02x", c);
    }
  }
  std::printf("\"");
}

// What the library must do with `text`: `result`, and when it is 1 the four
// bytes, most significant first. Both calls, with a destination at an odd
// address and with none, are checked; a refused text, like the bytes beside
// the destination, leaves memory as it was. Prints what went wrong.
bool agrees(const char *text, int result, const unsigned char *bytes) {
  unsigned char area[6];
  std::memset(area, 0x5a, sizeof area);
  const int got = zintu_net_aton(text, reinterpret_cast<struct in_addr *>(area + 1));
  const int quiet = zintu_net_aton(text, nullptr);
  const unsigned char untouched[4] = {0x5a, 0x5a, 0x5a, 0x5a};
  const bool right = got == result && quiet == result && area[0] == 0x5a && area[5] == 0x5a &&
                     std::memcmp(area + 1, result == 1 ? bytes : untouched, 4) == 0;
  if (!right) {
    print_text(text);
    std::printf(": result %d (%d with no destination), expected %d; stored %u.%u.%u.%u\n", got,
                quiet, result, area[1], area[2], area[3], area[4]);
  }
  return right;
}

zintu::test::ReferenceVerdict reference(const char *text) {
  return zintu::test::reference_read(reinterpret_cast<const unsigned char *>(text));
}

// The table, read by the library and, so a board that builds the reference
// reader wrongly cannot pass the random run unnoticed, by the reference.
int check_table() {
  int wrong = 0;
  for (const Accepted &c : accepted) {
    const zintu::test::ReferenceVerdict want = reference(c.text);
    if (want.result != 1 || std::memcmp(want.bytes.data(), c.bytes, 4) != 0) {
      print_text(c.text);
      std::printf(": the reference reader refuses it or reads other bytes\n");
      ++wrong;
    }
    wrong += agrees(c.text, 1, c.bytes) ? 0 : 1;
  }
  for (const char *text : refused) {
    if (reference(text).result != 0) {
      print_text(text);
      std::printf(": the reference reader accepts it\n");
      ++wrong;
    }
    wrong += agrees(text, 0, nullptr) ? 0 : 1;
  }
  return wrong;
}

// xorshift32: 32-bit arithmetic only, fast on every core.
class Random {
public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // 0 to n - 1.
  unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }

private:
  std::uint32_t state_;
};

constexpr std::size_t text_room = 48; // the longest text, its NUL aside

// A byte from the classes that decide a reading, weighted towards digits and
// dots: digits, dots, x and X, hexadecimal letters, white space, bytes of
// 0x80 and above, and any other byte.
char random_byte(Random &random) {
  static const char white[] = " \t\n\v\f\r";
  static const char hex_letters[] = "abcdefABCDEF";
  const unsigned kind = random.below(100);
  unsigned c = 0;
  if (kind < 45) {
    c = '0' + random.below(10);
  } else if (kind < 65) {
    c = '.';
  } else if (kind < 70) {
    c = random.below(2) == 0 ? 'x' : 'X';
  } else if (kind < 80) {
    c = static_cast<unsigned char>(hex_letters[random.below(12)]);
  } else if (kind < 88) {
    c = static_cast<unsigned char>(white[random.below(6)]);
  } else if (kind < 94) {
    c = 0x80 + random.below(0x80);
  } else {
    c = 1 + random.below(0x7f);
  }
  return static_cast<char>(c);
}

// Appends one part in a random base, at most `room` bytes of it.
std::size_t random_part(Random &random, char *out, std::size_t room) {
  static const char hex_digits[] = "0123456789abcdefABCDEF";
  std::size_t n = 0;
  const auto put = [&](char c) {
    if (n < room) {
      out[n++] = c;
    }
  };
  const unsigned digits = random.below(4) == 0 ? random.below(12) : 1 + random.below(3);
  switch (random.below(4)) {
  case 0: // hexadecimal, perhaps with no digit after the prefix
    put('0');
    put(random.below(2) == 0 ? 'x' : 'X');
    for (unsigned i = 0; i < digits; ++i) {
      put(hex_digits[random.below(22)]);
    }
    break;
  case 1: // octal, perhaps with an 8 or a 9 in it
    put('0');
    for (unsigned i = 0; i < digits; ++i) {
      put(static_cast<char>('0' + random.below(random.below(8) == 0 ? 10 : 8)));
    }
    break;
  default: // decimal, the common case
    put(static_cast<char>('1' + random.below(9)));
    for (unsigned i = 1; i < digits; ++i) {
      put(static_cast<char>('0' + random.below(10)));
    }
    break;
  }
  return n;
}

// A random text in `out` (text_room + 1 bytes), NUL-terminated: half of
// them one to five parts, some then changed at one byte and some followed by
// white space or other bytes; the other half bytes drawn from random_byte.
void random_text(Random &random, char *out) {
  std::size_t n = 0;
  if (random.below(2) == 0) {
    const unsigned parts = 1 + random.below(5);
    for (unsigned i = 0; i < parts && n < text_room; ++i) {
      if (i > 0) {
        out[n++] = '.';
      }
      n += random_part(random, out + n, text_room - n);
    }
    if (n > 0 && random.below(4) == 0) {
      out[random.below(static_cast<unsigned>(n))] = random_byte(random);
    }
    const unsigned tail = random.below(8) == 0 ? random.below(6) : 0;
    for (unsigned i = 0; i < tail && n < text_room; ++i) {
      out[n++] = random_byte(random);
    }
  } else {
    const unsigned length = random.below(8) == 0 ? random.below(text_room + 1) : random.below(20);
    while (n < length) {
      out[n++] = random_byte(random);
    }
  }
  out[n] = '\0';
}

constexpr std::uint32_t seed = 0x5eed1e55u;
constexpr unsigned long random_texts = 1000000;

// Returns false at the first text the library and the reference read apart.
bool check_random(unsigned long &accepted_count) {
  Random random(seed);
  char text[text_room + 1];
  for (unsigned long i = 0; i < random_texts; ++i) {
    random_text(random, text);
    const zintu::test::ReferenceVerdict want = reference(text);
    if (!agrees(text, want.result, want.bytes.data())) {
      std::printf("random text %lu of seed 0x%08lx\n", i, static_cast<unsigned long>(seed));
      return false;
    }
    accepted_count += static_cast<unsigned long>(want.result);
  }
  return true;
}

} // namespace

int main() {
  const unsigned table = sizeof accepted / sizeof accepted[0] + sizeof refused / sizeof refused[0];
  const int wrong = check_table();
  if (wrong != 0) {
    std::printf("%d of the table's %u texts read wrongly\n", wrong, table);
    return 1;
  }
  std::printf("table: %u texts (%u accepted, %u refused) read as expected\n", table,
              static_cast<unsigned>(sizeof accepted / sizeof accepted[0]),
              static_cast<unsigned>(sizeof refused / sizeof refused[0]));
  unsigned long accepted_count = 0;
  if (!check_random(accepted_count)) {
    return 1;
  }
  std::printf("random: %lu texts (%lu of them addresses) read as the reference reader reads "
              "them\n",
              random_texts, accepted_count);
  return 0;
}
