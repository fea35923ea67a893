// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// A candidate numbers-and-dots reader, for the benchmarks only: a
// dotted-decimal automaton with no branch inside the text but its exit, in
// front of the general reader. It reads every text as the library does (it
// passed the exhaustive, guard-page, fuzz and sanitizer runs in the
// library's place on x86-64, and the shorter exhaustive run on s390x), but
// timed beside it, it is slower on every workload on the machine of the
// README's figures, so it was not taken; see the README's Performance
// section. bench/CMakeLists.txt builds it as its own shared library, with
// the routine renamed zintu_automaton_net_aton.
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

// Whether c, the byte after an address, is white space; out of line for the
// same reason.
ZINTU_NOINLINE bool ends_in_white_space(unsigned c) {
  return is_white_space(c);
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
// a shift. There is one such table for each number of dots read so far (0 to
// 3), alike but for the dot's row in the last, where a fourth dot refuses
// from every state; the count of dots is which table is in use. 8 KiB.
constexpr unsigned most_dots = 3;
struct DottedTables {
  std::uint64_t row[most_dots + 1][256];
  constexpr DottedTables() : row() {
    for (unsigned dots = 0; dots <= most_dots; ++dots) {
      for (unsigned c = 0; c < 256; ++c) {
        std::uint64_t r = 0;
        for (unsigned s = 0; s < states; ++s) {
          const unsigned next = dots == most_dots && c == '.' ? refuse : dotted_next(s, c);
          r |= std::uint64_t{next < states ? next * state_bits : next} << (s * state_bits);
        }
        row[dots][c] = r;
      }
    }
  }
};
constexpr DottedTables dotted;

// How far the dot moves the table pointer on, in bytes: to the next table.
// Every other byte leaves it. 2 KiB.
struct DotSteps {
  std::uintptr_t step[256];
  constexpr DotSteps() : step() { step[static_cast<unsigned char>('.')] = sizeof dotted.row[0]; }
};
constexpr DotSteps dot_step;

// Index of the lowest set bit of a nonzero value.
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

// The dotted-decimal reader.
//
// Validity is decided by the automaton above: the byte picks a row, the
// current state says how far to shift it, and the low seven bits are the
// next state. That is one shift a byte on the dependent path, and the row's
// load depends on the bytes alone. The states track the digits of the part
// being read and whether it can still be at most 255, which a dot needs (a
// completed part above 255 is refused at its dot); the count of dots picks
// the table, so the fourth dot is refused at once too.
//
// The bytes themselves are kept in one register, four bits a byte: each byte
// read is XORed in after a shift by four, over a start value that reads as a
// dot, so every part has a dot above it. Digits ("0x30" to "0x39") and dots
// (0x2e) differ in their low nibble's top two bits, both set only for a dot,
// and the high nibbles that land on the neighbour's low bits are undone when
// a part is read. Fifteen bytes at most: a fourth digit or a fourth dot
// leaves the loop. Only after the loop are the parts' values worked out,
// from the places of the dots among those nibbles.
//
// The loop's one branch is its exit, taken at the byte that ends or breaks
// the text, or that the general reader must take over (a digit or "x" after
// a leading "0", a digit that would make a part too long or, as a third
// digit, above 255): it then gets the parts read so far and the current byte,
// and nothing is read twice.
int read_dotted_decimal(const unsigned char *p, struct in_addr *dst) {
  const std::uint64_t *rows = dotted.row[0];
  std::uint64_t held = 0xe;                      // the bytes read, last lowest
  std::uint64_t state = part_start * state_bits; // with higher fields above it
  unsigned c;
  for (;;) {
    c = *p;
    state = rows[c] >> (state & 63);
    if (ZINTU_UNLIKELY((state & exit_bit) != 0)) {
      break;
    }
    rows = reinterpret_cast<const std::uint64_t *>(reinterpret_cast<const char *>(rows) +
                                                   dot_step.step[c]);
    held = held << 4 ^ c;
    ++p;
  }
  const auto next = static_cast<unsigned>(state & ((1u << state_bits) - 1));
  const auto dots = static_cast<unsigned>(rows - dotted.row[0]) / 256;
  if (next == refuse) {
    return 0;
  }
  if (next == part_end && c != 0 && !ends_in_white_space(c)) {
    return 0;
  }
  if (next == leave_at_zero && dots == 0) {
    return read_general(p, c, 0, 0, 0, dst);
  }

  // Each part is a run of digit nibbles with a dot nibble (the only nibble
  // with both of its top bits set) just above it. The parts are cut out
  // below the three lowest dots and the start's, each into a 16-bit lane,
  // and converted together. Past the first part's dot bit 15 of what is left
  // stands in for a dot: what is read there only lands in bytes of
  // `completed` that the count of dots shifts out.
  std::uint64_t dot_bits = held & held << 1 & 0x8888888888888888u;
  std::uint64_t lanes = 0;
  for (unsigned i = 0; i < 4; ++i) {
    // The nearest dot's top bit is bit 4 * digits + 3.
    const unsigned top = lowest_bit(static_cast<unsigned>(dot_bits) | 0x8000u);
    // Undo the high nibbles XORed in from below: 3 under each digit but the
    // lowest, which has 2 (a dot) under it, or nothing in the last part.
    const std::uint64_t undo = i == 0 ? 0x330 : 0x332;
    lanes |= ((held ^ undo) & ((std::uint64_t{1} << (top - 3)) - 1)) << (16 * i);
    held >>= top + 1;
    dot_bits >>= top + 1;
  }
  // Three BCD digits h, t, u a lane (256h + 16t + u) as 100h + 10t + u.
  lanes -= 6 * (lanes >> 4 & 0x0fff0fff0fff0fffu) + 60 * (lanes >> 8 & 0x000f000f000f000fu);
  const auto value = static_cast<std::uint32_t>(lanes & 0xffff);
  const auto completed = static_cast<std::uint32_t>((lanes >> 16 & 0xff) | (lanes >> 24 & 0xff00) |
                                                    (lanes >> 32 & 0xff0000));

  if (next == part_end) {
    if (value > last_part_max[dots]) {
      return 0;
    }
    const auto address = static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(completed) << (32 - 8 * dots) | value);
    if (dst != nullptr) {
      store(dst, address);
    }
    return 1;
  }
  // A leading "0" (value 0) or a digit too many: the general reader goes on.
  return read_general(p, c, value, completed, dots, dst);
}

} // namespace

extern "C" int zintu_net_aton(const char *cp, struct in_addr *dst) {
  ZINTU_REQUIRE(cp != ((void *)0), "zintu_net_aton");
  return read_dotted_decimal(reinterpret_cast<const unsigned char *>(cp), dst);
}
