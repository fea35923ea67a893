// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The numbers-and-dots reader for x86-64 processors with SSSE3 and BMI2.
//
// It reads the common form, one to four decimal parts of one to three
// digits, none above 255, in one pass with one branch a byte, and hands
// anything else to the portable reader part-way, so that every byte is still
// read once, in order, and nothing past the deciding byte.
//
// The automaton. Within a part six states tell what the next digit may do:
// `start` (no digit yet), `one` and `two` (the part is "1" or "2"), `low`
// (any one more digit keeps it at most 255), `twenty_five` and `full` (no
// digit may follow: the part has three digits, or a third would pass 255,
// or it is a lone "0", which a digit would make octal). A seventh, `over`,
// is a first part of three digits above 255, which a dot may not follow:
// there the place tells a part of two digits from one of three, so the
// third digit of "256." or "300." is known to pass 255. The number of dots
// read goes with it, and since the byte's place in the text is known too,
// each place needs only the few (dots, state) pairs reachable there. Each
// pair is a 6-bit field of a 64-bit row, picked by the place and the byte;
// the field holds the shift that brings the next pair's field down in the
// next place's row (a multiple of 6, so even), or an odd code saying why
// the pass leaves: refused, ended by the NUL, or handed over. The state is
// that shift count itself, so one shrx a byte, taking the row straight from
// memory, is the step, and testing its low bit is the one branch. A fourth
// dot, or a dot or NUL where a part should start, refuses at once. Ten
// fields fit in 64 bits; five pairs, met by about one random address in two
// hundred, are dropped so that every place fits, and reaching one hands
// over. The tables are generated below, checked at compile time.
//
// The registers. The sixteen places are written out; each byte is read
// through a volatile pointer, so no two loads merge, and is shifted into
// one of two 64-bit registers. Nothing of the text is stored. Each place
// leaves through a call of its own, given where its byte lies, so no
// register has to carry a count of the bytes read.
//
// The decoding. When the NUL ends the pass, the two registers become one
// 128-bit register. Bit 4 of a byte is set for a digit and clear for a dot
// or the zeros after the text, so those sixteen bits give the layout of the
// parts; a multiply and a shift of them is a perfect hash of the 120
// layouts into 512 shuffles. The shuffle puts each part's hundreds, tens and
// units where one pmaddubsw weighs them by 100, 10 and 1 and one add sums
// them, in the byte of the address the part fills (a last part of a short
// form fills the lowest). No part can pass 255 there, so packuswb gives the
// four bytes as they are.
//
// A worked example, "8.8.8.8". Byte 0, "8", starts the pass in (0 dots,
// `low`). Place 1 reads ".": (1, `start`); place 2, "8": (1, `low`); and so
// on to place 6, "8": (3, `low`). Place 7 reads the NUL, whose field in that
// row is the odd code `ended`, and the pass leaves there, seven bytes
// shifted into the low register as 0x38'2e'38'2e'38'2e'38 ("8" in the lowest
// byte), the high one holding only its sentinel. The digits, and the
// sentinel in lane 8, give the layout 0x155; the hash takes it to slot 232,
// whose shuffle puts each "8" in the units lane of its address byte; weighed
// and packed, they are the four bytes 8, 8, 8, 8. The text is read once,
// with one branch a byte, and nothing is handed over.
//
// The hand-over. A first byte "0" goes to the portable reader at once, and
// a first byte that is no digit is refused there. Any other exit, at a
// fourth digit, a digit after a lone "0", an "x", a third digit past 255
// (but for a first part before a dot), or a dropped pair, works out from
// the registers what was read (parts closed, their count, the part so far)
// and lets the portable reader go on from that same byte, which it has
// been given along with its place. After parts that fit, a byte that may
// be white space is settled here, by the locale, with no hand-over.

#include "zintu/net.h"

#include <tmmintrin.h> // SSSE3, and SSE2 below it

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "compiler.hpp"
#include "readers.hpp"

// The internal library holds a second build of this file for the tests
// (ZINTU_OBSERVE_PASS), as read_ssse3_bmi2_observed, which counts the texts
// the pass hands to the portable reader, so the tests can see that the pass
// keeps what it should. The library's own build counts nothing.
#if defined(ZINTU_OBSERVE_PASS)
#define read_ssse3_bmi2 read_ssse3_bmi2_observed
ZINTU_INTERNAL thread_local unsigned zintu::detail::pass_hand_overs = 0;
#define ZINTU_HANDED_OVER() (++zintu::detail::pass_hand_overs)
#else
#define ZINTU_HANDED_OVER() static_cast<void>(0)
#endif

namespace {

// The state in a part, as above.
enum PartState : unsigned { start, one, two, low, twenty_five, full, over, part_states };
constexpr unsigned no_state = part_states; // a digit here hands over

constexpr unsigned after_digit(unsigned state, unsigned digit) {
  switch (state) {
  case start:
    return digit == 0 ? full : digit == 1 ? one : digit == 2 ? two : low;
  case one:
    return low;
  case two:
    return digit < 5 ? low : digit == 5 ? twenty_five : full;
  case low:
    return full;
  case twenty_five:
    return digit <= 5 ? full : no_state;
  default:
    return no_state;
  }
}

// Odd field values: why the pass left. A hand-over comes inside a part, or,
// where a part's first digit leads to a dropped pair, at its start. After a part
// that fits, a byte below 0x80 that can neither go on with the part nor
// follow it as a dot or NUL ends the text if the locale calls it white
// space, and refuses it otherwise: no hand-over is needed to tell which.
// A hand-over in the first part needs no decoding of the registers.
enum Exit : unsigned {
  refused = 1,
  ended = 3,
  handed_over = 5,
  handed_over_at_start = 7,
  maybe_space = 9,
  handed_over_in_first = 11
};

// The exit for a hand-over inside a part after `dots` dots.
constexpr Exit hand_over_after(unsigned dots) {
  return dots == 0 ? handed_over_in_first : handed_over;
}

constexpr unsigned places = 16; // "255.255.255.255" and its NUL
constexpr unsigned field_bits = 6;
constexpr unsigned fields = 64 / field_bits;
constexpr unsigned pairs = 4 * part_states; // dots * part_states + state

// The pairs given up to fit ten a place: reaching one hands over. Together
// they are met by about one random address in two hundred, mostly a third
// part of 250 to 255 after two short ones. Pairs of three dots and a
// one-digit last part are kept where they fit, since addresses in real use
// have them: 8.8.8.8, 1.2.3.4, 10.0.0.0.
struct Dropped {
  unsigned place, dots, state;
};
constexpr Dropped dropped[] = {{7, 2, twenty_five},
                               {7, 3, full},
                               {8, 2, twenty_five},
                               {8, 3, twenty_five},
                               {9, 3, twenty_five}};

// hand_over_at_start() finds the bytes before a dropped pair in the low
// register alone.
constexpr bool dropped_within_nine_places() {
  // std::all_of is not constexpr before C++20.
  // NOLINTNEXTLINE(readability-use-anyofallof)
  for (const Dropped &d : dropped) {
    if (d.place > 9) { // cppcheck-suppress useStlAlgorithm ; as above
      return false;
    }
  }
  return true;
}
static_assert(dropped_within_nine_places(), "a dropped pair lies past the ninth place");

constexpr bool is_dropped(unsigned place, unsigned pair) {
  // std::any_of is not constexpr before C++20.
  // NOLINTNEXTLINE(readability-use-anyofallof)
  for (const Dropped &d : dropped) {
    if (d.place == place &&
        d.dots * part_states + d.state == pair) { // cppcheck-suppress useStlAlgorithm
      return true;
    }
  }
  return false;
}

// The pair a byte leads to from `pair`, or pairs when it leaves the pass,
// with the reason in `exit`.
struct Next {
  unsigned pair;
  Exit exit;
};
constexpr Next next_pair(unsigned place, unsigned pair, unsigned byte) {
  const unsigned dots = pair / part_states;
  const unsigned state = pair % part_states;
  if (byte - '0' <= 9) {
    const unsigned s = after_digit(state, byte - '0');
    if (s == no_state) {
      // The first part is never a lone "0", so at its third byte no digit
      // may follow only because a third passes 255: the part goes on.
      if (dots == 0 && place == 2) {
        return {over, refused};
      }
      // A fourth part past 255 is refused whatever follows.
      return {pairs, dots == 3 && state == twenty_five ? refused : hand_over_after(dots)};
    }
    return {dots * part_states + s, refused};
  }
  if (state == start) {
    return {pairs, refused}; // every part starts with a digit
  }
  // The part above 255 may still end the text, alone; the portable reader
  // finds if it does.
  if (state == over) {
    // cppcheck-suppress knownConditionTrueFalse ; called with every byte
    return {pairs, byte == '.' ? refused : hand_over_after(dots)};
  }
  if (byte == '.') { // cppcheck-suppress knownConditionTrueFalse ; called with every byte
    return dots == 3 ? Next{pairs, refused} : Next{(dots + 1) * part_states + start, refused};
  }
  if (byte == 0) {
    return {pairs, ended};
  }
  // An "x" may make a lone "0" hexadecimal; bytes of 0x80 and above are
  // never white space.
  if ((byte | 0x20u) == 'x') {
    return {pairs, hand_over_after(dots)};
  }
  return {pairs, byte < 0x80 ? maybe_space : refused};
}

// Which pairs each place holds, in field order.
struct Layout {
  unsigned count[places + 1] = {};
  unsigned pair[places + 1][pairs] = {};
  constexpr int field(unsigned place, unsigned p) const {
    for (unsigned k = 0; k < count[place]; ++k) {
      if (pair[place][k] == p) {
        return static_cast<int>(k);
      }
    }
    return -1;
  }
};

constexpr Layout make_layout() {
  Layout l;
  l.count[0] = 1; // no dots, at the start of a part: field 0, shift 0
  for (unsigned place = 0; place < places; ++place) {
    bool reached[pairs] = {};
    for (unsigned k = 0; k < l.count[place]; ++k) {
      for (unsigned byte = 0; byte < 256; ++byte) {
        const Next n = next_pair(place, l.pair[place][k], byte);
        if (n.pair < pairs && !is_dropped(place + 1, n.pair)) {
          reached[n.pair] = true;
        }
      }
    }
    for (unsigned p = 0; p < pairs; ++p) {
      if (reached[p]) {
        l.pair[place + 1][l.count[place + 1]++] = p;
      }
    }
  }
  return l;
}
constexpr Layout layout = make_layout();

constexpr bool every_place_fits() {
  for (unsigned place = 0; place < places; ++place) {
    if (layout.count[place] > fields) {
      return false;
    }
  }
  return true;
}
static_assert(every_place_fits(), "a place holds more pairs than a row has fields");
static_assert(layout.count[places] == 0, "the pass must leave by the sixteenth byte");

// The rows of every place, before places that need the same rows share them.
struct AllRows {
  std::uint64_t row[places][256] = {};
};
constexpr AllRows make_all_rows() {
  AllRows r;
  for (unsigned place = 0; place < places; ++place) {
    for (unsigned byte = 0; byte < 256; ++byte) {
      std::uint64_t row = 0;
      for (unsigned k = 0; k < layout.count[place]; ++k) {
        const Next n = next_pair(place, layout.pair[place][k], byte);
        const int to = n.pair < pairs ? layout.field(place + 1, n.pair) : -1;
        const unsigned value = to >= 0           ? static_cast<unsigned>(to) * field_bits
                               : n.pair >= pairs ? n.exit
                               : layout.pair[place][k] % part_states == start ? handed_over_at_start
                                                                              : handed_over;
        row |= std::uint64_t{value} << (k * field_bits);
      }
      r.row[place][byte] = row;
    }
  }
  return r;
}
constexpr AllRows all_rows = make_all_rows();

constexpr bool same_rows(unsigned a, unsigned b) {
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (all_rows.row[a][byte] != all_rows.row[b][byte]) {
      return false;
    }
  }
  return true;
}

// For each place, the first place with the same rows.
struct Sharing {
  unsigned first[places] = {};
  unsigned distinct = 0;
  unsigned index[places] = {}; // into the distinct tables
};
constexpr Sharing make_sharing() {
  Sharing s;
  for (unsigned place = 0; place < places; ++place) {
    s.first[place] = place;
    for (unsigned earlier = 0; earlier < place; ++earlier) {
      if (same_rows(earlier, place)) {
        s.first[place] = earlier;
        break;
      }
    }
    s.index[place] = s.first[place] == place ? s.distinct++ : s.index[s.first[place]];
  }
  return s;
}
constexpr Sharing sharing = make_sharing();

struct Rows {
  alignas(64) std::uint64_t row[sharing.distinct][256] = {};
};
constexpr Rows make_rows() {
  Rows r;
  for (unsigned place = 0; place < places; ++place) {
    for (unsigned byte = 0; byte < 256; ++byte) {
      r.row[sharing.index[place]][byte] = all_rows.row[place][byte];
    }
  }
  return r;
}
constexpr Rows rows = make_rows();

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

// The layouts of the parts: bit l set when lane l holds a digit or the
// sentinel.
constexpr std::uint32_t hash_multiplier = 0xd7ccf6b5u;
constexpr unsigned hash_bits = 9;
constexpr unsigned slot(std::uint32_t digits) {
  return static_cast<std::uint32_t>(digits * hash_multiplier) >> (32 - hash_bits);
}

struct Shuffles {
  alignas(16) unsigned char order[1u << hash_bits][16] = {};
  unsigned char shape[1u << hash_bits] = {}; // the layout's dots, and 16 x its last part's digits
  bool perfect = true;
};
constexpr unsigned char zero_lane = 0x80; // pshufb gives 0 there

// The shuffle of each layout of `parts` parts of `length_of[j]` digits, n
// bytes in all: lanes 2b
// and 2b + 1 take the hundreds and the tens of the part that fills address
// byte b, lane 8 + 2b its units.
// Run by the compiler alone, once; one loop nest reads best as the layouts
// are described above.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
constexpr Shuffles make_shuffles() {
  Shuffles s;
  bool used[1u << hash_bits] = {};
  for (unsigned parts = 1; parts <= 4; ++parts) {
    unsigned combinations = 1;
    for (unsigned j = 0; j < parts; ++j) {
      combinations *= 3;
    }
    for (unsigned combination = 0; combination < combinations; ++combination) {
      unsigned char order[16] = {};
      for (unsigned char &to : order) {
        to = zero_lane; // cppcheck-suppress useStlAlgorithm ; constexpr: no std::fill
      }
      unsigned length_of[4] = {};
      unsigned n = parts - 1;
      {
        unsigned r = combination;
        for (unsigned j = 0; j < parts; ++j) {
          length_of[j] = r % 3 + 1;
          n += length_of[j];
          r /= 3;
        }
      }
      std::uint32_t digits = 1u << (8 + (n > 8 ? n - 8 : 0));
      unsigned at = 0;
      for (unsigned j = 0; j < parts; ++j) {
        const unsigned length = length_of[j];
        const std::size_t byte = j + 1 == parts ? 3 : j;
        for (unsigned i = 0; i < length; ++i) {
          digits |= 1u << lane(at + i, n);
        }
        const unsigned units = at + length - 1;
        order[8 + 2 * byte] = static_cast<unsigned char>(lane(units, n));
        if (length >= 2) {
          order[2 * byte + 1] = static_cast<unsigned char>(lane(units - 1, n));
        }
        if (length == 3) {
          order[2 * byte] = static_cast<unsigned char>(lane(units - 2, n));
        }
        at += length + 1;
      }
      const unsigned k = slot(digits);
      if (used[k]) {
        s.perfect = false;
      }
      used[k] = true;
      for (unsigned l = 0; l < 16; ++l) {
        s.order[k][l] = order[l];
      }
      s.shape[k] = static_cast<unsigned char>(parts - 1 + 16 * length_of[parts - 1]);
    }
  }
  return s;
}
constexpr Shuffles shuffles = make_shuffles();
static_assert(alignof(Shuffles) >= 16, "pshufb reads each shuffle as an aligned 16 bytes");
static_assert(shuffles.perfect, "two layouts of the parts share a hash slot");

void store(struct in_addr *dst, std::uint32_t network_order) {
  // Through an integer, so no alignment of struct in_addr is assumed.
  void *out = reinterpret_cast<void *>( // NOLINT(performance-no-int-to-ptr): the point, as there
      reinterpret_cast<std::uintptr_t>(dst));
  std::memcpy(out, &network_order, sizeof network_order);
}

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
  const unsigned k = slot(digits);
  const __m128i order = _mm_load_si128(reinterpret_cast<const __m128i *>(shuffles.order[k]));
  const __m128i placed = _mm_shuffle_epi8(_mm_subs_epu8(bytes, _mm_set1_epi8('0')), order);
  const __m128i weighed = _mm_maddubs_epi16(
      placed, _mm_setr_epi8(100, 10, 100, 10, 100, 10, 100, 10, 1, 0, 1, 0, 1, 0, 1, 0));
  return {k, _mm_add_epi16(weighed, _mm_srli_si128(weighed, 8))};
}

// A hand-over inside a part: the bytes read before c form one of the
// layouts, so the parts closed and the one begun come from weigh(), and the
// portable reader goes on from byte c at p.
ZINTU_ALWAYS_INLINE int hand_over(const unsigned char *p, unsigned c, std::uint64_t low_bytes,
                                  std::uint64_t high_bytes, struct in_addr *dst) {
  const Parts parts = weigh(low_bytes, high_bytes);
  const unsigned shape = shuffles.shape[parts.slot];
  const unsigned count = shape & 3;
  // The part begun fills the last byte, and may be above 255; the closed
  // ones fill the first bytes and are not.
  const auto value = static_cast<unsigned>(_mm_extract_epi16(parts.words, 3));
  std::uint32_t closed;
  const auto packed =
      static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(parts.words, parts.words)));
  std::memcpy(&closed, &packed, sizeof closed); // first part in the lowest byte: little-endian
  closed = __builtin_bswap32(closed);
  const auto completed = static_cast<std::uint32_t>(std::uint64_t{closed} >> (32 - 8 * count));
  using zintu::detail::Entry;
  using zintu::detail::resume;
  if (shape >> 4 == 1 && value == 0) {
    return resume<Entry::zero>(p, c, completed, count, 0, dst);
  }
  return resume<Entry::decimal>(p, c, completed, count, value, dst);
}

// A hand-over in the first part: the bytes before c are its one to three
// digits, the last in the lowest byte of the low register and nothing above
// them, so the nibbles weighed are its value.
ZINTU_ALWAYS_INLINE int hand_over_in_first(const unsigned char *p, unsigned c,
                                           std::uint64_t low_bytes, struct in_addr *dst) {
  const std::uint64_t value =
      (low_bytes >> 16 & 0xf) * 100 + (low_bytes >> 8 & 0xf) * 10 + (low_bytes & 0xf);
  return zintu::detail::resume<zintu::detail::Entry::decimal>(p, c, 0, 0, value, dst);
}

// A hand-over at the start of a part (rare: the first digit of a part
// leads to a dropped pair). The bytes before c are one of the layouts and that dot, all in the
// low register since every dropped pair lies within the first nine places:
// without the dot, weigh() gives the parts, the last of them closed too.
ZINTU_NOINLINE int hand_over_at_start(const unsigned char *p, unsigned c, std::uint64_t low_bytes,
                                      struct in_addr *dst) {
  const Parts parts = weigh(low_bytes >> 8, high_sentinel);
  const unsigned before_last = shuffles.shape[parts.slot] & 3;
  const auto last = static_cast<std::uint32_t>(_mm_extract_epi16(parts.words, 3));
  std::uint32_t closed;
  const auto packed =
      static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(parts.words, parts.words)));
  std::memcpy(&closed, &packed, sizeof closed); // first part in the lowest byte: little-endian
  closed = __builtin_bswap32(closed);
  const auto completed =
      static_cast<std::uint32_t>(std::uint64_t{closed} >> (32 - 8 * before_last) << 8 | last);
  return zintu::detail::resume<zintu::detail::Entry::part>(p, c, completed, before_last + 1, 0,
                                                           dst);
}

// One place of the pass: reads its byte, steps, and keeps the byte; true
// when the state is odd, which leaves the pass.
template <unsigned i>
// cppcheck-suppress unusedFunction ; read_ssse3_bmi2 calls each, which cppcheck does not see
ZINTU_ALWAYS_INLINE bool step(const volatile unsigned char *text, std::uint64_t &state,
                              std::uint64_t &c, std::uint64_t &low_bytes,
                              std::uint64_t &high_bytes) {
  c = text[i];
  state = rows.row[sharing.index[i]][c] >> (state & 63);
  if (state & 1) {
    return true;
  }
  if constexpr (i < 8) {
    low_bytes = low_bytes << 8 | c;
  } else {
    high_bytes = high_bytes << 8 | c;
  }
  return false;
}

// Byte c below 0x80 follows parts that all fit: the text is an address
// ending there exactly when c is white space.
ZINTU_NOINLINE int accept_if_white_space(unsigned c, std::uint64_t low_bytes,
                                         std::uint64_t high_bytes, struct in_addr *dst) {
  if (!static_cast<bool>(std::isspace(static_cast<int>(c)))) {
    return 0;
  }
  const __m128i words = weigh(low_bytes, high_bytes).words;
  if (dst != nullptr) {
    store(dst, static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words))));
  }
  return 1;
}

// Where the pass goes when the state turns odd, at byte c, which lies at p:
// each place leaves through its own call, so the pass keeps its registers
// where they are instead of gathering them at one exit, and the arguments
// come in the order the portable reader takes its own.
ZINTU_NOINLINE int leave(const unsigned char *p, std::uint64_t c, std::uint64_t low_bytes,
                         std::uint64_t high_bytes, std::uint64_t state, struct in_addr *dst) {
  // The NUL, then a refusal, first: they are most of what the pass meets.
  const auto exit = static_cast<unsigned>(state & 63);
  if (ZINTU_LIKELY(exit == ended)) {
    // No part can pass 255 here, so packuswb leaves every byte as it is.
    const __m128i words = weigh(low_bytes, high_bytes).words;
    if (dst != nullptr) {
      store(dst, static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words))));
    }
    return 1;
  }
  if (exit == refused) {
    return 0;
  }
  if (exit == maybe_space) {
    return accept_if_white_space(static_cast<unsigned>(c), low_bytes, high_bytes, dst);
  }
  ZINTU_HANDED_OVER();
  if (exit == handed_over_in_first) {
    return hand_over_in_first(p, static_cast<unsigned>(c), low_bytes, dst);
  }
  if (exit == handed_over) {
    return hand_over(p, static_cast<unsigned>(c), low_bytes, high_bytes, dst);
  }
  return hand_over_at_start(p, static_cast<unsigned>(c), low_bytes, dst);
}

} // namespace

namespace zintu::detail {

// The sixteen places written out, one branch each, are the design (see the
// top of this file); split into functions they would be the same code.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
int read_ssse3_bmi2(const char *cp, struct in_addr *dst) { // cppcheck-suppress unusedFunction
  // (the resolver in reader_table.cpp returns it)
  // The portable reader reports a null text, in the same words.
  if (ZINTU_UNLIKELY(cp == nullptr)) {
    return read_portable(cp, dst);
  }
  const volatile unsigned char *text = reinterpret_cast<const volatile unsigned char *>(cp);
  std::uint64_t state = 0;
  std::uint64_t low_bytes = 0;              // bytes 0 to 7, shifted in: the last in the lowest
  std::uint64_t high_bytes = high_sentinel; // bytes 8 to 14 likewise, above the sentinel
  std::uint64_t c;
  const unsigned char *const at = reinterpret_cast<const unsigned char *>(cp);

  // Only "1" to "9" can start the common form. A leading "0" (octal or
  // hexadecimal) is the portable reader's, from that byte; any other first
  // byte is refused there and then, since every part starts with a decimal
  // digit. The "0" goes straight on to its jump, as the likelier way: a
  // jump taken here costs those texts more than the one around it costs a
  // decimal one (bench/).
  c = text[0];
  if (ZINTU_LIKELY(c == '0')) {
    ZINTU_HANDED_OVER();
    return zintu::detail::resume_text(at, dst, static_cast<unsigned>(c));
  }
  if (ZINTU_UNLIKELY(c - '1' > 8)) {
    return 0;
  }
  state = rows.row[sharing.index[0]][c];
  low_bytes = c;
  if (ZINTU_UNLIKELY(step<1>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 1, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<2>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 2, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<3>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 3, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<4>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 4, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<5>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 5, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<6>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 6, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<7>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 7, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<8>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 8, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<9>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 9, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<10>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 10, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<11>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 11, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<12>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 12, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<13>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 13, c, low_bytes, high_bytes, state, dst);
  }
  if (ZINTU_UNLIKELY(step<14>(text, state, c, low_bytes, high_bytes))) {
    return leave(at + 14, c, low_bytes, high_bytes, state, dst);
  }
  // The sixteenth byte leaves in every state (checked above): no test.
  c = text[15];
  state = rows.row[sharing.index[15]][c] >> (state & 63);

  return leave(at + 15, c, low_bytes, high_bytes, state, dst);
}

} // namespace zintu::detail
