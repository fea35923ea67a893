// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton: the numbers-and-dots reader, on every platform.
//
// One pass, left to right, one byte at a time: every byte is read once and
// nothing past the byte that ends or breaks the address is ever touched, so
// the text may end right at the edge of readable memory.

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

#if ZINTU_DOTTED_DECIMAL_PATH
// Each byte's own value, indexed by byte: where the reader has read a byte
// already and must not read it from the text again, it reads it here.
struct SameByte {
  unsigned char value[256];
  constexpr SameByte() : value() {
    for (unsigned c = 0; c < 256; ++c) {
      value[c] = static_cast<unsigned char>(c);
    }
  }
};
constexpr SameByte same_byte;
#endif

inline bool is_white_space(unsigned c) {
  return c < 0x80 && static_cast<bool>(isspace(static_cast<int>(c)));
}

// Room for the last part, by the number of parts completed before it.
constexpr uint32_t last_part_max[4] = {0xffffffffu, 0xffffffu, 0xffffu, 0xffu};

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

// The general reader: every form of the notation, one byte at a time. The
// dotted-decimal path below hands a text over to it at the byte where the
// text leaves that form, with what it has read so far: `value` is then the
// part's value and `c` the byte after its digits, or `after_zero` when the
// part's leading "0" was read and `c` is the byte after it. Built for size,
// there is no path, and the reader starts here at the text's first byte with
// nothing read.
#if ZINTU_DOTTED_DECIMAL_PATH
// No value the path hands over: it reads three digits at most.
constexpr uint32_t after_zero = 0xffffffffu;
#endif

// One pass written out branch by branch for speed (bench/); splitting it into
// functions is what the complexity check asks and what the benchmarks refuse.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
ZINTU_NOINLINE int read_on(const unsigned char *p, unsigned c, uint32_t value, uint32_t completed,
                           unsigned count, struct in_addr *dst) {
  unsigned d = 0;
#if ZINTU_DOTTED_DECIMAL_PATH
  if (value == after_zero) {
    goto after_leading_zero;
  }
  goto more_decimal_digits;
#endif
  for (;;) {
    d = decimal_value(c);
    // Unsigned: "0" wraps d - 1 round to the largest value, so this holds
    // for "1" to "9" alone.
    if (d - 1 <= 8) {
      value = d;
      c = *++p;
#if ZINTU_DOTTED_DECIMAL_PATH
    more_decimal_digits:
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
    after_leading_zero:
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

#if ZINTU_DOTTED_DECIMAL_PATH
// The choice of a third digit: when d (the byte after two digits, less "0")
// is a digit, value becomes with_third and next the byte after it, p + 3;
// else both stay, next at the copy of the byte. p moves past the byte after
// the part's digits either way. Made without a branch, since whether a
// third digit follows is as likely as not in random addresses and a wrong
// guess costs more than the whole part.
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
// the byte after its digits in `end`, with p moved past that byte. A "0"
// followed by a digit or an x, which only the general reader reads, gives
// the value after_zero. No byte is read before the one ahead of it is known
// to go on the part. `copies` is same_byte's table.
ZINTU_ALWAYS_INLINE bool read_short_part(const unsigned char *&p, uint32_t &value, unsigned &end,
                                         const unsigned char *copies) {
  const unsigned first = *p;
  // Unsigned: "0" and any byte below it wrap round to large values, so
  // this holds for "1" to "9" alone.
  if (ZINTU_UNLIKELY(first - '1' > 8)) {
    if (first != '0') { // cppcheck-suppress knownConditionTrueFalse ; "0" wraps first - '1' above
      return false;
    }
    // A lone "0" is 0 in every base; a "0" that goes on is octal or
    // hexadecimal.
    const unsigned c = p[1];
    p += 2;
    end = c;
    value = decimal_value(c) <= 9 || (c | 0x20u) == 'x' ? after_zero : 0;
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
  // The byte after the part is read from the text past a third digit, else
  // from the copy of the byte just read, chosen by address, so no byte of
  // the text is read twice and none past the part.
  const unsigned after_second = p[2];
  const unsigned char *next = copies + after_second;
  choose_third_digit(decimal_value(after_second), value * 10 + after_second - '0', value, p, next);
  end = *next;
  return true;
}

// Reads the part at p, one of the first three, on the path: true when it
// is closed by a dot and fits in a byte, with p past the dot. Else `result`
// is the text's answer, from the general reader where the text leaves the
// path, at the byte before p.
ZINTU_ALWAYS_INLINE bool dotted_part(unsigned count, const unsigned char *&p, uint32_t &completed,
                                     int &result, struct in_addr *dst,
                                     const unsigned char *copies) {
  uint32_t value = 0;
  unsigned end = 0;
  if (ZINTU_UNLIKELY(!read_short_part(p, value, end, copies))) {
    result = 0; // every part starts with a decimal digit
    return false;
  }
  // Fewer parts, a longer one, an octal or hexadecimal one, or no address:
  // the general reader decides from here, a part above 255 before a dot
  // included.
  if (ZINTU_UNLIKELY(value > 0xff || end != '.')) {
    result = read_on(p - 1, end, value, completed, count, dst);
    return false;
  }
  completed = completed << 8 | value;
  return true;
}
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
  // The dotted-decimal path: four parts of one to three digits, each but
  // the last closed by a dot. Nearly every text that programs read is of
  // this form, and here it costs no count, no loop and no branch on a
  // third digit.
  // The copies' table by a pointer the compiler cannot see through, so it
  // stays in a register for the four parts instead of being found anew for
  // each.
  const unsigned char *copies = same_byte.value;
  ZINTU_OPAQUE(copies);
  uint32_t completed = 0;
  int result = 0;
  if (!dotted_part(0, p, completed, result, dst, copies) ||
      !dotted_part(1, p, completed, result, dst, copies) ||
      !dotted_part(2, p, completed, result, dst, copies)) {
    return result;
  }
  uint32_t value = 0;
  unsigned end = 0;
  if (ZINTU_UNLIKELY(!read_short_part(p, value, end, copies))) {
    return 0;
  }
  // The fourth part ends here at the NUL, or at white space; a part above a
  // byte, an octal or hexadecimal one, a fourth digit or a fifth dot the
  // general reader refuses or reads.
  const uint32_t address = completed << 8 | value;
  if (ZINTU_LIKELY((end | (value >> 8)) == 0)) {
    if (dst != nullptr) {
      store(dst, address);
    }
    return 1;
  }
  if (value > 0xff || end == '.' || decimal_value(end) <= 9) {
    return read_on(p - 1, end, value, completed, 3, dst);
  }
  return accept_if_white_space(end, address, dst);
#else
  return read_on(p, *p, 0, 0, 0, dst);
#endif
}
