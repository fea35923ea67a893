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

} // namespace

// One pass written out branch by branch for speed (bench/); splitting it into
// functions is what the complexity check asks and what the benchmarks refuse.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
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
  unsigned c = *p;
  uint32_t completed = 0; // the parts closed by dots, first in the highest byte
  unsigned count = 0;          // how many
  // The part being read. A part that would no longer fit in 32 bits makes
  // the text invalid; each loop finds that before the digit that would
  // overflow is added, so every target does the arithmetic inline, 32-bit
  // cores without a wide multiply included.
  uint32_t value = 0;
  for (;;) {
    unsigned d = decimal_value(c);
    // Unsigned: "0" wraps d - 1 round to the largest value, so this holds
    // for "1" to "9" alone.
    if (ZINTU_LIKELY(d - 1 <= 8)) {
      // Decimal. Dotted-decimal parts have one to three digits, and nearly
      // all have two or more, so the second digit gets a branch of its own.
      value = d;
      if (ZINTU_LIKELY((d = decimal_value(c = *++p)) <= 9)) {
        // Whether a third follows is as likely as not in random addresses,
        // so no predictor can know it, and a wrong guess costs more than
        // the whole part: the third byte is taken without a branch. The
        // digit enters the value in arithmetic, and the byte after the
        // part is read from the text past a third digit, else from the
        // copy of the byte just read, chosen by address, so no byte of the
        // text is read twice and none past the part. `third` is made
        // opaque, or the compiler turns the choice back into a branch.
        value = value * 10 + d;
        const unsigned char after_second = *++p;
        d = decimal_value(after_second);
        uintptr_t third = d <= 9 ? 1 : 0;
        ZINTU_OPAQUE(third);
        // All ones past a third digit, else none. The choice of value * 10
        // + d or value is a mask, not a multiply by 1 or 10: a core without
        // a multiplier would call the compiler's runtime for that.
        const uint32_t third_digit = 0u - static_cast<uint32_t>(third);
        value = ((value * 10 + d) & third_digit) | (value & ~third_digit);
        p += third;
        const unsigned char *next = third != 0 ? p : &same_byte.value[after_second];
        c = *next;
      }
      while (ZINTU_UNLIKELY((d = decimal_value(c)) <= 9)) {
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
      if ((c | 0x20u) == 'x') {
        value = 0;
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
        value = 0;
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

    if (ZINTU_UNLIKELY(c != '.')) {
      break;
    }
    if (ZINTU_UNLIKELY(count == 3 || value > 0xff)) {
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
