// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The numbers-and-dots reader.
//
// One pass, left to right, one byte at a time: every byte is read once and
// nothing past the byte that ends or breaks the address is ever touched, so
// the text may end right at the edge of readable memory.
//
// Two readers share that pass. The dotted-decimal one, tried first, takes
// the common form (decimal parts of one to three digits) with one branch a
// byte, the loop's exit. When it meets anything else it hands what it has
// read, as values, to the general reader, which goes on from the same byte.

#include "zintu/net.h"

#include <cctype>
#include <cstdint>
#include <cstring>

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
constexpr HexTable hex_digit; // 256 bytes

inline bool is_white_space(unsigned c) {
  return c < 0x80 && std::isspace(static_cast<int>(c));
}

// A part whose value no longer fits in 32 bits makes the text invalid.
constexpr std::uint64_t part_max = 0xffffffffu;

// Room for the last part, by the number of parts completed before it.
constexpr std::uint32_t last_part_max[4] = {0xffffffffu, 0xffffffu, 0xffffu, 0xffu};

void store(struct in_addr *dst, std::uint32_t address) {
  const unsigned char bytes[4] = {
      static_cast<unsigned char>(address >> 24), static_cast<unsigned char>(address >> 16),
      static_cast<unsigned char>(address >> 8), static_cast<unsigned char>(address)};
  // Through an integer, so no alignment of struct in_addr is assumed: callers
  // may hand any four bytes.
  void *out = reinterpret_cast<void *>(reinterpret_cast<std::uintptr_t>(dst));
  std::memcpy(out, bytes, sizeof bytes);
}

// The address is complete and the byte after it is not NUL: it must be white
// space. Kept out of line so the call into the locale does not make the main
// loop save its registers.
ZINTU_NOINLINE int accept_if_white_space(unsigned c, std::uint32_t address, struct in_addr *dst) {
  if (!is_white_space(c)) {
    return 0;
  }
  if (dst != nullptr) {
    store(dst, address);
  }
  return 1;
}

// c ended the last part: checks the part against the room left for it, then
// the byte itself. Both only fail, so their order is not seen.
inline int finish(unsigned c, std::uint32_t completed, unsigned count, std::uint64_t value,
                  struct in_addr *dst) {
  if (value > last_part_max[count]) {
    return 0;
  }
  const auto address =
      static_cast<std::uint32_t>(static_cast<std::uint64_t>(completed) << (32 - 8 * count) | value);
  if (c != 0) {
    return accept_if_white_space(c, address, dst);
  }
  if (dst != nullptr) {
    store(dst, address);
  }
  return 1;
}

// The general reader: every base, any number of digits. It starts inside a
// part, with c the first byte not yet taken into it and `count` parts
// completed before it (first in the highest byte of `completed`). A value of
// 0 means only the part's leading "0" has been read; otherwise the part is
// decimal and worth `value` so far.
ZINTU_NOINLINE int read_general(const unsigned char *p, unsigned c, std::uint64_t value,
                                std::uint32_t completed, unsigned count, struct in_addr *dst) {
  for (;;) {
    unsigned d;
    if (value != 0) {
      while ((d = decimal_value(c)) <= 9) {
        value = value * 10 + d;
        if (value > part_max) {
          return 0;
        }
        c = *++p;
      }
    } else if ((c | 0x20u) == 'x') {
      const unsigned char *digits = p + 1;
      while ((d = hex_digit.value[c = *++p]) != not_hex) {
        value = value << 4 | d;
        if (value > part_max) {
          return 0;
        }
      }
      // A bare prefix counts as 0 before a dot, but cannot end the text.
      if (p == digits && c != '.') {
        return 0;
      }
    } else {
      // The leading "0" was the part's first octal digit.
      while ((d = decimal_value(c)) <= 7) {
        value = value * 8 + d;
        if (value > part_max) {
          return 0;
        }
        c = *++p;
      }
      if (d <= 9) {
        return 0; // "8" or "9" in an octal part
      }
    }

    if (c != '.') {
      return finish(c, completed, count, value, dst);
    }
    if (count == 3 || value > 0xff) {
      return 0;
    }
    completed = completed << 8 | static_cast<std::uint32_t>(value);
    ++count;

    // The next part, which must start with a digit.
    value = decimal_value(c = *++p);
    if (value > 9) {
      return 0;
    }
    c = *++p;
  }
}

// The automaton of the dotted-decimal reader. Its states, at bit offsets
// 0, 7, ..., 56 of a 64-bit row:
enum DottedState : unsigned {
  part_start, // nothing of the part read yet
  zero,       // "0"
  one,        // "1"
  two,        // "2"
  big_one,    // "3" to "9"
  low_two,    // "10" to "24": any third digit keeps it at most 255
  edge_two,   // "25"
  big_two,    // "26" to "99": any third digit takes it past 255
  low_three,  // "100" to "255"
  states,
  // Exits, the field values with bit 6 set, which no state's offset has:
  refuse = 64,        // the text is no address: a part cannot start with this byte
  leave_at_zero = 65, // a digit or "x" after a leading "0": octal or hexadecimal
  leave_long = 66,    // a fourth digit, or a third that takes the part past 255
  part_end = 67,      // any other byte after a digit: the end, or what breaks it
};
constexpr unsigned state_bits = 7;
constexpr std::uint64_t exit_bit = 64;
constexpr unsigned dot_flag_shift = 63; // the dot's row counts it above the fields

constexpr unsigned dotted_next(unsigned state, unsigned c) {
  const bool digit = c >= '0' && c <= '9';
  const unsigned d = c - '0';
  if (state == part_start) {
    return !digit ? refuse : d == 0 ? zero : d == 1 ? one : d == 2 ? two : big_one;
  }
  if (c == '.') {
    return part_start;
  }
  if (state == zero) {
    return digit || c == 'x' || c == 'X' ? leave_at_zero : part_end;
  }
  if (!digit) {
    return part_end;
  }
  switch (state) {
  case one:
    return low_two;
  case two:
    return d <= 4 ? low_two : d == 5 ? edge_two : big_two;
  case big_one:
    return big_two;
  case low_two:
    return low_three;
  case edge_two:
    return d <= 5 ? low_three : leave_long;
  default: // big_two, low_three
    return leave_long;
  }
}

// One row a byte: the next state from every state, each in the field at that
// state's offset and given as its own offset (or as an exit), so the step is
// a shift. 2 KiB.
struct DottedTable {
  std::uint64_t row[256];
  constexpr DottedTable() : row() {
    for (unsigned c = 0; c < 256; ++c) {
      std::uint64_t r = c == '.' ? std::uint64_t{1} << dot_flag_shift : 0;
      for (unsigned s = 0; s < states; ++s) {
        const unsigned next = dotted_next(s, c);
        r |= std::uint64_t{next < states ? next * state_bits : next} << (s * state_bits);
      }
      row[c] = r;
    }
  }
};
constexpr DottedTable dotted;

// Index of the lowest set bit of a nonzero value below 2^16.
inline unsigned lowest_bit(unsigned x) {
#if defined(__GNUC__) || defined(__clang__)
  return static_cast<unsigned>(__builtin_ctz(x));
#else
  unsigned n = 0;
  while ((x & 1u) == 0) {
    x >>= 1;
    ++n;
  }
  return n;
#endif
}

// Value of up to three decimal digits held one a nibble, most significant
// first.
inline std::uint32_t nibbles_value(std::uint64_t nibbles) {
  const auto n = static_cast<std::uint32_t>(nibbles);
  return (n & 0xf) + (n >> 4 & 0xf) * 10 + (n >> 8 & 0xf) * 100;
}

// The dotted-decimal reader.
//
// Validity is decided by the automaton above: the byte picks a row, the
// current state says how far to shift it, and the low six bits are the next
// state. That is one shift a byte on the dependent path, and the row's load
// depends on the byte alone. The states track only the digits of the part
// being read and whether it can still be at most 255, which a dot needs
// (a completed part above 255 is refused at its dot). Dots are counted
// beside it, from a flag in the dot's row: the fourth is refused at once.
//
// The bytes themselves are kept in one register, a nibble each ("0" to "9"
// as 0 to 9, the dot as 0xe), below a dot nibble that stands for the text's
// start; fifteen bytes at most, since a fourth digit or fifth part leaves the
// loop. Only at the loop's exit are the parts' values worked out, from the
// places of the dots among those nibbles.
//
// The loop's one branch is its exit, taken at the byte that ends or breaks
// the text, or that the general reader must take over (a digit or "x" after
// a leading "0", a fourth digit): it then gets the parts read so far and the
// current byte, and nothing is read twice.
int read_dotted_decimal(const unsigned char *p, struct in_addr *dst) {
  std::uint64_t held = 0xe;                      // the nibbles read, last byte lowest
  std::uint64_t state = part_start * state_bits; // higher fields above it
  unsigned dots = 0;
  unsigned c;
  for (;;) {
    c = *p;
    const std::uint64_t row = dotted.row[c];
    state = row >> (state & 63);
    if (ZINTU_UNLIKELY((state & exit_bit) != 0)) {
      break;
    }
    dots += static_cast<unsigned>(row >> dot_flag_shift);
    if (ZINTU_UNLIKELY(dots > 3)) {
      break;
    }
    held = held << 4 | (c & 0xf);
    ++p;
  }
  const auto next = static_cast<unsigned>(state & ((1u << state_bits) - 1));
  if (next == refuse || dots > 3) {
    return 0;
  }

  // Each part is a run of digit nibbles with a dot nibble (the only nibble
  // with both of its top bits set) just above it. Four are read, from the
  // last, whatever the count: above the first part's dot all nibbles are 0,
  // which reads as parts worth 0.
  std::uint64_t dot_bits = held & held << 1 & 0x8888888888888888u;
  std::uint32_t parts[4];
  for (auto &part : parts) {
    // The nearest dot's top bit is bit 4 * digits + 3; past the first part's
    // dot, bit 15 stands in for it.
    const unsigned width = lowest_bit(static_cast<unsigned>(dot_bits & 0xffff) | 0x8000u) - 3;
    const auto n = static_cast<std::uint32_t>(held & ((std::uint64_t{1} << width) - 1));
    part = n - 6 * (n >> 4) - 60 * (n >> 8); // three nibbles as one decimal number
    held >>= width + 4;
    dot_bits >>= width + 4;
  }
  const std::uint32_t value = parts[0];
  const std::uint32_t completed = parts[1] | parts[2] << 8 | parts[3] << 16;

  if (next == part_end) {
    return finish(c, completed, dots, value, dst);
  }
  // A leading "0" (value 0) or a fourth digit: the general reader goes on.
  return read_general(p, c, value, completed, dots, dst);
}

} // namespace

extern "C" int zintu_net_aton(const char *cp, struct in_addr *dst) {
  ZINTU_REQUIRE(cp != ((void *)0), "zintu_net_aton");
  return read_dotted_decimal(reinterpret_cast<const unsigned char *>(cp), dst);
}
