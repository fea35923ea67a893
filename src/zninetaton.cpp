// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton: the numbers-and-dots reader, on every platform.
//
// Two readers share one pass, left to right:
//
// - The dotted-decimal path (zintu_net_aton, read_part_and_dot,
//   read_path_part): four parts of one to three decimal digits, the first
//   three closed by a dot, the last by the NUL or white space. Written out
//   part by part, with no loop or count, and the third digit taken without
//   a branch. A build for size, or with ZINTU_SMALL_READER, leaves it out.
// - The general reader (read_general): every form, one byte at a time, out
//   of line. Without the path it reads every text from its first byte.
//
// A text that leaves the path's form is handed over at the first byte the
// path does not take, with the parts completed so far, and the general
// reader decides the rest; no text comes back. It takes up the part at that
// byte at one of two labels:
//
// - after_digits: after the part's decimal digits, their value in hand. The
//   part has a fourth digit or is above 255, or one of the first three is
//   not closed by a dot, or the fourth is;
// - after_zero: after the part's leading "0", which the path reads alone,
//   when a byte other than a dot follows it (in the fourth part, other than
//   the NUL): an octal or hexadecimal part, or a lone 0 that ends the text.
//   The part's value is then 0, which no part of decimal digits has.
//
// A part that starts with no digit is refused on the path, and any byte
// but these after the fourth part ends the text there: the NUL, or a byte
// that the white-space test judges.
//
// No byte past the one that decides is read, and none twice: a byte is read
// only once the one before it is known to go on the address, and a hand-over
// passes on the byte it stopped at. So a text may end at the edge of
// readable memory.

#include "zintu/net.h"

// C headers only: the library builds where the compiler has no C++ library
// (bare-metal RISC-V, WebAssembly on wasi-libc).
#include <ctype.h>
#include <stdint.h>
#include <string.h>

#include "compiler.hpp"
#include "precondition.hpp"

// The dotted-decimal path in front of the general reader is built unless the
// build asks for size, or for the small reader (ZINTU_SMALL_READER) at any
// optimisation; then the general reader alone reads every text.
#if defined(__OPTIMIZE_SIZE__) || defined(ZINTU_SMALL_READER)
#define ZINTU_DOTTED_DECIMAL_PATH 0
#else
#define ZINTU_DOTTED_DECIMAL_PATH 1
#endif

namespace {

// Decimal digits and the hexadecimal letters are the same in every locale, so
// they are tested by value; white space is the one class the locale decides.
// Bytes of 0x80 and above never belong to any class.

// Value of a decimal digit, or a number above 9 for any other byte.
inline unsigned decimal_value(unsigned c) {
  return c - '0';
}

inline bool is_white_space(unsigned c) {
  return c < 0x80 && static_cast<bool>(isspace(static_cast<int>(c)));
}

ZINTU_NOINLINE int read_general(const unsigned char *p, unsigned c, uint32_t value,
                                uint32_t completed, unsigned count, struct in_addr *dst);
ZINTU_NOINLINE int accept_if_white_space(unsigned c, uint32_t address, struct in_addr *dst);
void store(struct in_addr *dst, uint32_t address);
#if ZINTU_DOTTED_DECIMAL_PATH
ZINTU_ALWAYS_INLINE bool read_part_and_dot(unsigned count, const unsigned char *&p,
                                           uint32_t &completed, int &result, struct in_addr *dst,
                                           const unsigned char *identity);
ZINTU_ALWAYS_INLINE bool read_path_part(const unsigned char *&p, uint32_t &value, unsigned &end,
                                        const unsigned char *identity);

// Entry c is c: where the path has read a byte already and must not read it
// from the text again, it reads it here.
struct IdentityTable {
  unsigned char value[256];
  constexpr IdentityTable() : value() {
    for (unsigned c = 0; c < 256; ++c) {
      value[c] = static_cast<unsigned char>(c);
    }
  }
};
constexpr IdentityTable identity_table;
#endif

} // namespace

extern "C" int zintu_net_aton(const char *cp, struct in_addr *dst) {
  // A null text is the caller's bug. Spelled as C's NULL expands, not
  // nullptr: the failure report carries the expression's text, and callers
  // see "cp != ((void *)0)" there. So this one cast stays old-style.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#endif
  ZINTU_REQUIRE(cp != ((void *)0), "zintu_net_aton");
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif
  const auto *p = reinterpret_cast<const unsigned char *>(cp);
#if ZINTU_DOTTED_DECIMAL_PATH
  // By a pointer the compiler cannot see through, so the table stays in a
  // register for the four parts instead of being found anew for each.
  const unsigned char *identity = identity_table.value;
  ZINTU_OPAQUE(identity);
  uint32_t completed = 0;
  int result = 0;
  if (!read_part_and_dot(0, p, completed, result, dst, identity) ||
      !read_part_and_dot(1, p, completed, result, dst, identity) ||
      !read_part_and_dot(2, p, completed, result, dst, identity)) {
    return result;
  }
  uint32_t value = 0;
  unsigned end = 0;
  if (ZINTU_UNLIKELY(!read_path_part(p, value, end, identity))) {
    return 0; // every part starts with a decimal digit
  }
  const uint32_t address = completed << 8 | value;
  if (ZINTU_LIKELY((end | (value >> 8)) == 0)) {
    if (dst != nullptr) {
      store(dst, address);
    }
    return 1;
  }
  // A "0" that goes on, a part above 255, a fourth digit or a fifth dot is
  // the general reader's; white space ends the address here. Unsigned: 0
  // wraps round, so a "0", which an "x" may follow, goes over too.
  if (value - 1 > 0xfe || end == '.' || decimal_value(end) <= 9) {
    return read_general(p - 1, end, value, completed, 3, dst);
  }
  return accept_if_white_space(end, address, dst);
#else
  return read_general(p, *p, 0, 0, 0, dst);
#endif
}

namespace {

#if ZINTU_DOTTED_DECIMAL_PATH
// The part at p, one of the first three, and the dot after it: true when
// both are on the path, with p past the dot and the part in `completed`.
// Else `result` is the text's answer, the general reader's where the text
// leaves the path (a part above 255 before a dot is refused there too).
ZINTU_ALWAYS_INLINE bool read_part_and_dot(unsigned count, const unsigned char *&p,
                                           uint32_t &completed, int &result, struct in_addr *dst,
                                           const unsigned char *identity) {
  uint32_t value = 0;
  unsigned end = 0;
  if (ZINTU_UNLIKELY(!read_path_part(p, value, end, identity))) {
    result = 0; // every part starts with a decimal digit
    return false;
  }
  if (ZINTU_UNLIKELY(value > 0xff || end != '.')) {
    result = read_general(p - 1, end, value, completed, count, dst);
    return false;
  }
  completed = completed << 8 | value;
  return true;
}

// The choice of a third digit: when d (the byte after two digits, less "0")
// is a digit, value becomes with_third and next the byte after it, p + 3;
// else both stay, next at the identity table's copy of the byte. p moves
// past the byte after the part's digits either way. Made without a branch,
// since whether a third digit follows is as likely as not in random
// addresses and a wrong guess costs more than the whole part.
ZINTU_ALWAYS_INLINE void choose_third_digit(unsigned d, uint32_t with_third, uint32_t &value,
                                            const unsigned char *&p, const unsigned char *&next) {
#if defined(__GNUC__) && defined(__x86_64__) && !defined(ZINTU_PORTABLE_THIRD_DIGIT)
  // One compare for three choices: the carry is the flag, and adds itself
  // to p. The compiler offers no way to ask for a conditional move.
  const unsigned char *const after_third = p + 3;
  asm("cmp $10, %[d]\n\t"
      "cmovb %[with_third], %[value]\n\t"
      "cmovb %[after_third], %[next]\n\t"
      "adc $3, %[p]"
      : [value] "+r"(value), [next] "+r"(next), [p] "+r"(p)
      : [d] "r"(d), [with_third] "r"(with_third), [after_third] "r"(after_third)
      : "cc");
#else
  // The flag as a mask of all ones or none. Opaque, or the compiler turns
  // the choice back into a branch.
  uintptr_t third = d <= 9 ? 1 : 0;
  ZINTU_OPAQUE(third);
  const uint32_t mask = 0u - static_cast<uint32_t>(third);
  value = (with_third & mask) | (value & ~mask);
  const uintptr_t address_mask = 0u - third;
  const uintptr_t chosen = (reinterpret_cast<uintptr_t>(p + 3) & address_mask) |
                           (reinterpret_cast<uintptr_t>(next) & ~address_mask);
  next = reinterpret_cast<const unsigned char *>(chosen); // NOLINT(performance-no-int-to-ptr)
  p += 3 + third;
#endif
}

// The part at p, when it starts with a digit (else false): its value, and
// the byte after its digits in `end`, with p moved past that byte. A "0" is
// read alone, as 0: what follows it decides its base.
ZINTU_ALWAYS_INLINE bool read_path_part(const unsigned char *&p, uint32_t &value, unsigned &end,
                                        const unsigned char *identity) {
  const unsigned first = *p;
  // Unsigned: "0" and any byte below it wrap round to large values, so
  // this holds for "1" to "9" alone.
  if (ZINTU_UNLIKELY(first - '1' > 8)) {
    if (first != '0') { // cppcheck-suppress knownConditionTrueFalse ; "0" wraps first - '1' above
      return false;
    }
    end = p[1];
    p += 2;
    value = 0;
    return true;
  }
  const unsigned second = p[1];
  if (ZINTU_UNLIKELY(decimal_value(second) > 9)) {
    p += 2;
    end = second;
    value = decimal_value(first);
    return true;
  }
  // The digits' values by the bytes themselves: "0" is taken from both
  // at once.
  value = first * 10 + second - '0' * 11;
  const unsigned after_second = p[2];
  const unsigned char *next = identity + after_second;
  choose_third_digit(decimal_value(after_second), value * 10 + after_second - '0', value, p, next);
  end = *next;
  return true;
}
#endif

// Hexadecimal digit values, indexed by byte: 0 to 9 for "0" to "9", 10 to 15
// for "a" to "f" and "A" to "F" (counted from the letter itself, so no
// locale can make "A" count from "a"), and 0xff for every other byte,
// including all of 0x80 and above. One load and one compare per byte in the
// hexadecimal loop, instead of a test for each class.
constexpr unsigned char not_hex = 0xff;
struct HexTable {
  unsigned char value[256];
  constexpr HexTable() : value() {
    for (unsigned c = 0; c < 256; ++c) {
      value[c] = c >= '0' && c <= '9'   ? static_cast<unsigned char>(c - '0')
                 : c >= 'a' && c <= 'f' ? static_cast<unsigned char>(c - 'a' + 10)
                 : c >= 'A' && c <= 'F' ? static_cast<unsigned char>(c - 'A' + 10)
                                        : not_hex;
    }
  }
};
constexpr HexTable hex_digit;

// Room for the last part, by the number of parts completed before it.
constexpr uint32_t last_part_max[4] = {0xffffffffu, 0xffffffu, 0xffffu, 0xffu};

// The general reader, from the byte c at p, with `completed` holding the
// parts before the one it takes up, a byte each. One pass written out branch
// by branch for speed (bench/); splitting it into functions is what the
// complexity check asks and what the benchmarks refuse. The path's hand-over
// jumps into the loop where the part was left.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
ZINTU_NOINLINE int read_general(const unsigned char *p, unsigned c, uint32_t value,
                                uint32_t completed, unsigned count, struct in_addr *dst) {
  unsigned d = 0;
#if ZINTU_DOTTED_DECIMAL_PATH
  // Where the path handed the part over (the map at the top).
  if (value != 0) {
    goto after_digits;
  }
  goto after_zero;
#endif
  for (;;) {
    d = decimal_value(c);
    // Unsigned: "0" wraps d - 1 round to the largest value, so this holds
    // for "1" to "9" alone.
    if (d - 1 <= 8) {
      value = d;
      c = *++p;
#if ZINTU_DOTTED_DECIMAL_PATH
    after_digits:
#endif
      while ((d = decimal_value(c)) <= 9) {
        // 0xffffffff is 429496729 tens and 5.
        if (value > 429496729u || (value == 429496729u && d > 5)) {
          return 0;
        }
        value = value * 10 + d;
        c = *++p;
      }
    } else if (d != 0) { // cppcheck-suppress knownConditionTrueFalse ; "0" wraps d - 1 above
      return 0;          // every part starts with a decimal digit
    } else {
      c = *++p; // the byte after the part's leading "0"
#if ZINTU_DOTTED_DECIMAL_PATH
    after_zero:
#endif
      value = 0;
      if ((c | 0x20u) == 'x') {
        const unsigned char *digits = p + 1;
        while ((d = hex_digit.value[c = *++p]) != not_hex) {
          if (value > 0xfffffffu) { // a top digit that the shift would lose
            return 0;
          }
          value = value << 4 | d;
        }
        // A bare prefix counts as 0 before a dot, but cannot end the text.
        if (p == digits && c != '.') {
          return 0;
        }
      } else {
        // The leading "0" was the part's first octal digit.
        while ((d = decimal_value(c)) <= 7) {
          if (value > 0x1fffffffu) { // top bits that the shift would lose
            return 0;
          }
          value = value * 8 + d;
          c = *++p;
        }
        if (d <= 9) {
          return 0; // "8" or "9" in an octal part
        }
      }
    }

    if (c != '.') {
      break;
    }
    if (count == 3 || value > 0xff) {
      return 0;
    }
    completed = completed << 8 | value;
    ++count;
    c = *++p;
  }

  // c ended the last part. Its limits are checked before the byte itself;
  // both only fail, so the order is not seen.
  if (value > last_part_max[count]) {
    return 0;
  }
  // The completed parts go above the last, 32 - 8 * count bits up: in two
  // shifts, since one of 32 (no dot) has no meaning in 32 bits.
  const uint32_t address = completed << (24 - 8 * count) << 8 | value;
  if (c != 0) {
    return accept_if_white_space(c, address, dst);
  }
  if (dst != nullptr) {
    store(dst, address);
  }
  return 1;
}

// The address is complete and the byte after it is not NUL: it must be white
// space. Kept out of line so the call into the locale does not make the main
// loop save its registers.
ZINTU_NOINLINE int accept_if_white_space(unsigned c, uint32_t address, struct in_addr *dst) {
  if (!is_white_space(c)) {
    return 0;
  }
  if (dst != nullptr) {
    store(dst, address);
  }
  return 1;
}

void store(struct in_addr *dst, uint32_t address) {
  const unsigned char bytes[4] = {
      static_cast<unsigned char>(address >> 24), static_cast<unsigned char>(address >> 16),
      static_cast<unsigned char>(address >> 8), static_cast<unsigned char>(address)};
  // Through an integer, so no alignment of struct in_addr is assumed: callers
  // may hand any four bytes. Losing what the compiler knows of the pointer
  // is the point here, so the check that warns of it is off for the line.
  void *out = reinterpret_cast<void *>( // NOLINT(performance-no-int-to-ptr)
      reinterpret_cast<uintptr_t>(dst));
  memcpy(out, bytes, sizeof bytes);
}

} // namespace
