// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The AVX + BMI2 reader's decoding: from the bytes its pass shifted into
// two registers to the parts they hold, weighed in one 128-bit register,
// and from those to the address, or to what the portable reader needs to
// go on with the text.
#ifndef ZINTU_SRC_AVX_BMI2_DECODING_HPP
#define ZINTU_SRC_AVX_BMI2_DECODING_HPP

#include <tmmintrin.h> // SSSE3 and SSE2, compiled for AVX: VEX encodings

#include <cstdint>
#include <cstring>

#include "../compiler.hpp"
#include "../readers.hpp"
#include "layouts.hpp"

namespace zintu::detail::avx_bmi2 {

// The parts of the first bytes of a text, shifted into the two registers,
// when they are one of the 120 layouts: their hash slot, and each part's
// value in the 16-bit word of the address byte it fills.
struct Parts {
  unsigned slot;
  __m128i words;
};
ZINTU_ALWAYS_INLINE Parts weigh(std::uint64_t low_bytes, std::uint64_t high_bytes) {
  // Joined in registers. Left to itself gcc stores the high half and loads
  // it back beside the low one, which waits on the store; the empty asm
  // keeps that half in a vector register.
  __m128i high = _mm_cvtsi64_si128(static_cast<long long>(high_bytes));
  asm("" : "+x"(high));
  const __m128i bytes =
      _mm_unpacklo_epi64(_mm_cvtsi64_si128(static_cast<long long>(low_bytes)), high);
  const auto digits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_slli_epi16(bytes, 3)));
  const unsigned k = slot(digits, hash_multiplier);
  const __m128i order = _mm_load_si128(reinterpret_cast<const __m128i *>(shuffles.order[k]));
  const __m128i placed = _mm_shuffle_epi8(_mm_subs_epu8(bytes, _mm_set1_epi8('0')), order);
  const __m128i weighed = _mm_maddubs_epi16(
      placed, _mm_setr_epi8(100, 10, 100, 10, 100, 10, 100, 10, 1, 0, 1, 0, 1, 0, 1, 0));
  return {k, _mm_add_epi16(weighed, _mm_srli_si128(weighed, 8))};
}

// The four bytes of the parts, first in the lowest: the address in network
// order when every part fits in its byte. packuswb leaves such bytes as
// they are.
ZINTU_ALWAYS_INLINE std::uint32_t packed(const Parts &parts) {
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(parts.words, parts.words)));
}

// The first `count` of the parts, as ReadSoFar keeps them.
ZINTU_ALWAYS_INLINE std::uint32_t closed_parts(const Parts &parts, unsigned count) {
  std::uint32_t closed;
  const std::uint32_t bytes = packed(parts);
  std::memcpy(&closed, &bytes, sizeof closed); // first part in the lowest byte: little-endian
  closed = __builtin_bswap32(closed);
  return static_cast<std::uint32_t>(std::uint64_t{closed} >> (32 - 8 * count));
}

ZINTU_ALWAYS_INLINE void store(struct in_addr *dst, std::uint32_t network_order) {
  // Through an integer, so no alignment of struct in_addr is assumed.
  void *out = reinterpret_cast<void *>( // NOLINT(performance-no-int-to-ptr): the point, as there
      reinterpret_cast<std::uintptr_t>(dst));
  std::memcpy(out, &network_order, sizeof network_order);
}

// What was read when the pass leaves inside a part: the bytes before the
// one it left at form one of the layouts, whose last part is the one begun,
// and may be above 255; the closed ones are not.
struct InPart {
  ReadSoFar read;
  bool lone_zero; // the part begun is a lone "0"
};
ZINTU_ALWAYS_INLINE InPart read_in_part(std::uint64_t low_bytes, std::uint64_t high_bytes) {
  const Parts parts = weigh(low_bytes, high_bytes);
  const unsigned shape = shuffles.shape[parts.slot];
  const unsigned count = shape & 3;
  const auto value = static_cast<unsigned>(_mm_extract_epi16(parts.words, 3));
  return {{closed_parts(parts, count), count, value}, shape >> 4 == 1 && value == 0};
}

// The same in the first part: its one to three digits are the bytes
// shifted in, the last in the lowest byte of the low register and nothing
// above them, so their nibbles weighed are its value.
ZINTU_ALWAYS_INLINE ReadSoFar read_in_first(std::uint64_t low_bytes) {
  return {0, 0, (low_bytes >> 16 & 0xf) * 100 + (low_bytes >> 8 & 0xf) * 10 + (low_bytes & 0xf)};
}

// What was read when the pass leaves at the start of a part: one of the
// layouts and the dot after it, all in the low register since every dropped
// pair lies within the first nine places. Without the dot, weigh() gives
// the parts, the last of them closed too.
ZINTU_ALWAYS_INLINE ReadSoFar read_before_part(std::uint64_t low_bytes) {
  const Parts parts = weigh(low_bytes >> 8, high_sentinel);
  const unsigned before_last = shuffles.shape[parts.slot] & 3;
  const auto last = static_cast<std::uint32_t>(_mm_extract_epi16(parts.words, 3));
  return {closed_parts(parts, before_last) << 8 | last, before_last + 1, 0};
}

} // namespace zintu::detail::avx_bmi2

#endif
