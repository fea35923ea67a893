// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The numbers-and-dots reader for x86-64 processors with AVX and BMI2:
// its kernel, the pass itself. The automaton and its rows are in
// automaton.hpp, the layouts the pass keeps and their hash in layouts.hpp,
// and the decoding of what it read in decoding.hpp.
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
// over. The rows are generated, and checked, at compile time.
//
// The registers. The sixteen places are one template, step(), inlined in
// turn where pass() unfolds it. Each byte is read through a volatile
// pointer, so no two loads merge, and is shifted into one of two 64-bit
// registers. Nothing of the text is stored. Each place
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
// sentinel in lane 8, give the layout 0x155; the hash takes it to slot 107,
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

#include <cctype>
#include <cstdint>
#include <utility>

#include "../compiler.hpp"
#include "../readers.hpp"
#include "automaton.hpp"
#include "decoding.hpp"
#include "layouts.hpp"

// The internal library holds a second build of this file for the tests
// (ZINTU_OBSERVE_PASS), as read_avx_bmi2_observed, which counts the texts
// the pass hands to the portable reader, so the tests can see that the pass
// keeps what it should. The library's own build counts nothing.
#if defined(ZINTU_OBSERVE_PASS)
#define read_avx_bmi2 read_avx_bmi2_observed
ZINTU_INTERNAL thread_local unsigned zintu::detail::pass_hand_overs = 0;
#define ZINTU_HANDED_OVER() (++zintu::detail::pass_hand_overs)
#else
#define ZINTU_HANDED_OVER() static_cast<void>(0)
#endif

namespace {

using namespace zintu::detail::avx_bmi2;
using zintu::detail::Entry;
using zintu::detail::ReadSoFar;
using zintu::detail::resume;

// A hand-over at a part's start: rare (the first digit of a part leads to a
// dropped pair), so kept out of the way.
ZINTU_NOINLINE int hand_over_before_part(const unsigned char *p, unsigned c,
                                         std::uint64_t low_bytes, struct in_addr *dst) {
  return resume<Entry::part>(p, dst, c, read_before_part(low_bytes));
}

// Byte c below 0x80 follows parts that all fit: the text is an address
// ending there exactly when c is white space.
ZINTU_NOINLINE int accept_if_white_space(unsigned c, std::uint64_t low_bytes,
                                         std::uint64_t high_bytes, struct in_addr *dst) {
  if (!static_cast<bool>(std::isspace(static_cast<int>(c)))) {
    return 0;
  }
  if (dst != nullptr) {
    store(dst, packed(weigh(low_bytes, high_bytes)));
  }
  return 1;
}

// Where the pass goes when the state turns odd, at byte c, which lies at p:
// each place leaves through its own call, so the pass keeps its registers
// where they are instead of gathering them at one exit. The text and dst
// come first, as the reader itself takes them, then what the pass holds:
// in that order the first eight places leave with no register moved
// (bench/counts.sh counts 6 instructions a text more with dst last).
ZINTU_NOINLINE int leave(const unsigned char *p, struct in_addr *dst, std::uint64_t c,
                         std::uint64_t state, std::uint64_t low_bytes, std::uint64_t high_bytes) {
  // The NUL, then a refusal, first: they are most of what the pass meets.
  const auto exit = static_cast<Exit>(state & 63);
  if (ZINTU_LIKELY(exit == Exit::ended)) {
    // No part can pass 255 here, so the packed bytes are the address.
    if (dst != nullptr) {
      store(dst, packed(weigh(low_bytes, high_bytes)));
    }
    return 1;
  }
  if (exit == Exit::refused) {
    return 0;
  }
  if (exit == Exit::maybe_space) {
    return accept_if_white_space(static_cast<unsigned>(c), low_bytes, high_bytes, dst);
  }
  ZINTU_HANDED_OVER();
  if (exit == Exit::handed_over_in_first) {
    return resume<Entry::decimal>(p, dst, static_cast<unsigned>(c), read_in_first(low_bytes));
  }
  if (exit == Exit::handed_over) {
    const InPart in = read_in_part(low_bytes, high_bytes);
    if (in.lone_zero) {
      return resume<Entry::zero>(p, dst, static_cast<unsigned>(c), in.read);
    }
    return resume<Entry::decimal>(p, dst, static_cast<unsigned>(c), in.read);
  }
  return hand_over_before_part(p, static_cast<unsigned>(c), low_bytes, dst);
}

// The registers of the pass.
struct Pass {
  std::uint64_t state;
  std::uint64_t c;
  std::uint64_t low_bytes;  // bytes 0 to 7, shifted in: the last in the lowest
  std::uint64_t high_bytes; // bytes 8 to 14 likewise, above the sentinel
};

// Place i of the pass: reads its byte and steps. When the state turns odd
// it leaves the pass, through a call of its own, with that call's answer in
// `result`; otherwise it keeps the byte.
template <unsigned i>
ZINTU_ALWAYS_INLINE bool left_at(const volatile unsigned char *text, const unsigned char *at,
                                 Pass &r, struct in_addr *dst, int &result) {
  r.c = text[i];
  r.state = rows.row[sharing.index[i]][r.c] >> (r.state & 63);
  if (ZINTU_UNLIKELY(r.state & 1)) {
    result = leave(at + i, dst, r.c, r.state, r.low_bytes, r.high_bytes);
    return true;
  }
  if constexpr (i < 8) {
    r.low_bytes = r.low_bytes << 8 | r.c;
  } else {
    r.high_bytes = r.high_bytes << 8 | r.c;
  }
  return false;
}

// Places 1 to 14 in order, until one leaves (place 0 is read by the caller).
// Place 15, the sixteenth byte, leaves in every state (checked in
// automaton.hpp), so it has no test.
template <unsigned... i>
ZINTU_ALWAYS_INLINE int pass(const volatile unsigned char *text, const unsigned char *at, Pass r,
                             struct in_addr *dst,
                             std::integer_sequence<unsigned, i...> /*places*/) {
  int result = 0;
  if ((left_at<i + 1>(text, at, r, dst, result) || ...)) {
    return result;
  }
  r.c = text[places - 1];
  r.state = rows.row[sharing.index[places - 1]][r.c] >> (r.state & 63);
  return leave(at + places - 1, dst, r.c, r.state, r.low_bytes, r.high_bytes);
}

} // namespace

namespace zintu::detail {

int read_avx_bmi2(const char *cp, struct in_addr *dst) { // cppcheck-suppress unusedFunction
  // (the resolver in reader_table.cpp returns it)
  // The portable reader reports a null text, in the same words.
  if (ZINTU_UNLIKELY(cp == nullptr)) {
    return read_portable(cp, dst);
  }
  const volatile unsigned char *text = reinterpret_cast<const volatile unsigned char *>(cp);
  const unsigned char *const at = reinterpret_cast<const unsigned char *>(cp);

  // Only "1" to "9" can start the common form. A leading "0" (octal or
  // hexadecimal) is the portable reader's, from that byte; any other first
  // byte is refused there and then, since every part starts with a decimal
  // digit. The "0" goes straight on to its jump, as the likelier way: a
  // jump taken here costs those texts more than the one around it costs a
  // decimal one (bench/).
  const std::uint64_t c = text[0];
  if (ZINTU_LIKELY(c == '0')) {
    ZINTU_HANDED_OVER();
    return resume<Entry::text>(at, dst, static_cast<unsigned>(c), ReadSoFar{});
  }
  if (ZINTU_UNLIKELY(c - '1' > 8)) {
    return 0;
  }
  return pass(text, at, Pass{rows.row[sharing.index[0]][c], c, c, high_sentinel}, dst,
              std::make_integer_sequence<unsigned, places - 2>());
}

} // namespace zintu::detail
