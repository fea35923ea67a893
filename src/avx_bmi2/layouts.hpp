// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The 120 forms the AVX + BMI2 reader's pass keeps, as its decoding sees
// them in the two registers, their perfect hash and the shuffle of each.
// Pure constants: the tests include this file too.
#ifndef ZINTU_SRC_AVX_BMI2_LAYOUTS_HPP
#define ZINTU_SRC_AVX_BMI2_LAYOUTS_HPP

#include <cstddef>
#include <cstdint>

namespace zintu::detail::avx_bmi2 {

// Where byte i of a text of n bytes lies once shifted in: bytes 0 to 7 in the
// low register, the last of them in its lowest byte, bytes 8 on in the high
// one likewise (lanes 8 to 15 of the two together), below a byte with bit 4
// set, which marks how many bytes the high register holds: without it a
// layout whose high bytes start with a dot would read as a shorter one.
// The sentinel counts as no digit once "0" is taken from every byte.
constexpr std::uint64_t high_sentinel = 0x10;
constexpr unsigned lane(unsigned i, unsigned n) {
  return i < 8 ? (n < 8 ? n : 8) - 1 - i : 8 + (n - 1 - i);
}

// One form: `parts` parts of `length[j]` digits, `bytes` bytes in all, and
// its digit mask, bit l set when lane l holds a digit or the sentinel.
struct TextLayout {
  unsigned parts;
  unsigned length[4];
  unsigned bytes;
  std::uint32_t digits;
};
constexpr unsigned text_layout_count = 3 + 9 + 27 + 81;
struct TextLayouts {
  TextLayout of[text_layout_count] = {};
};
constexpr TextLayouts make_text_layouts() {
  TextLayouts t;
  unsigned next = 0;
  for (unsigned parts = 1; parts <= 4; ++parts) {
    unsigned combinations = 1;
    for (unsigned j = 0; j < parts; ++j) {
      combinations *= 3;
    }
    for (unsigned combination = 0; combination < combinations; ++combination) {
      TextLayout &l = t.of[next++];
      l.parts = parts;
      l.bytes = parts - 1;
      for (unsigned j = 0, r = combination; j < parts; ++j, r /= 3) {
        l.length[j] = r % 3 + 1;
        l.bytes += l.length[j];
      }
      l.digits = 1u << (8 + (l.bytes > 8 ? l.bytes - 8 : 0));
      for (unsigned j = 0, at = 0; j < parts; at += l.length[j] + 1, ++j) {
        for (unsigned i = 0; i < l.length[j]; ++i) {
          l.digits |= 1u << lane(at + i, l.bytes);
        }
      }
    }
  }
  return t;
}
constexpr TextLayouts text_layouts = make_text_layouts();

// The hash: the top hash_bits of the digit mask times a multiplier.
constexpr unsigned hash_bits = 9;
constexpr unsigned slot(std::uint32_t digits, std::uint32_t multiplier) {
  return static_cast<std::uint32_t>(digits * multiplier) >> (32 - hash_bits);
}

// Whether a multiplier gives each layout a slot of its own.
constexpr bool hashes_perfectly(std::uint32_t multiplier) {
  std::uint64_t used[(1u << hash_bits) / 64] = {};
  for (const TextLayout &l : text_layouts.of) {
    const unsigned k = slot(l.digits, multiplier);
    if ((used[k / 64] >> k % 64 & 1) != 0) {
      return false;
    }
    used[k / 64] |= std::uint64_t{1} << k % 64;
  }
  return true;
}

// The multipliers tried, in turn from k = 1: multiples of the golden
// ratio's 32-bit fraction, made odd. hash_multiplier is the first that
// hashes perfectly, the 2,539th; trying them all takes longer than a
// compiler should spend on every build, so a test does it
// (tests/unit/hash_multiplier_test.cpp) and names the one it finds.
constexpr std::uint32_t multiplier_candidate(std::uint32_t k) {
  return k * 0x9e3779b9u | 1u;
}
constexpr std::uint32_t hash_multiplier = 0x30343dd3u;
static_assert(hashes_perfectly(hash_multiplier), "two layouts share a hash slot");

// The shuffle of each layout, in its slot: lanes 2b and 2b + 1 take the
// hundreds and the tens of the part that fills address byte b, lane 8 + 2b
// its units; and its shape, the layout's dots plus 16 times its last part's
// digits.
constexpr unsigned char zero_lane = 0x80; // pshufb gives 0 there
struct Shuffles {
  alignas(16) unsigned char order[1u << hash_bits][16] = {};
  unsigned char shape[1u << hash_bits] = {};
};
constexpr Shuffles make_shuffles() {
  Shuffles s;
  for (const TextLayout &l : text_layouts.of) {
    const unsigned k = slot(l.digits, hash_multiplier);
    for (unsigned char &to : s.order[k]) {
      to = zero_lane; // cppcheck-suppress useStlAlgorithm ; constexpr: no std::fill
    }
    for (unsigned j = 0, at = 0; j < l.parts; at += l.length[j] + 1, ++j) {
      const std::size_t byte = j + 1 == l.parts ? 3 : j; // a short form's last part: the lowest
      const unsigned units = at + l.length[j] - 1;
      s.order[k][8 + 2 * byte] = static_cast<unsigned char>(lane(units, l.bytes));
      if (l.length[j] >= 2) {
        s.order[k][2 * byte + 1] = static_cast<unsigned char>(lane(units - 1, l.bytes));
      }
      if (l.length[j] == 3) {
        s.order[k][2 * byte] = static_cast<unsigned char>(lane(units - 2, l.bytes));
      }
    }
    s.shape[k] = static_cast<unsigned char>(l.parts - 1 + 16 * l.length[l.parts - 1]);
  }
  return s;
}
// The one copy the kernel reads.
inline constexpr Shuffles shuffles = make_shuffles();
static_assert(alignof(Shuffles) >= 16, "pshufb reads each shuffle as an aligned 16 bytes");

} // namespace zintu::detail::avx_bmi2

#endif
