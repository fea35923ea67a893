// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The readers inside the library, none of them exported: the portable one,
// the way into it part-way through a text, and the SSSE3 + BMI2 one. Which
// one zintu_net_aton is, is settled in reader_table.cpp.
#ifndef ZINTU_SRC_READERS_HPP
#define ZINTU_SRC_READERS_HPP

#include "zintu/net.h"

#include "compiler.hpp"

#include <cstdint>

namespace zintu::detail {

// Where in a part the portable reader takes up a text.
enum class Entry : unsigned {
  part,    // the byte starts a part
  decimal, // the byte follows one or more decimal digits, worth `value`
  zero,    // the byte follows a part's leading "0"
};

// The portable reader from byte `c` at `p`, with `count` parts already
// closed by dots in `completed` (first in the highest byte) and, for
// Entry::decimal, the current part's value so far. Bytes before `p` are not
// read again. One copy for each entry, with the entry folded in, and six
// arguments, so every caller reaches it through a jump.
template <Entry entry>
int resume(const unsigned char *p, unsigned c, std::uint32_t completed, unsigned count,
           std::uint64_t value, struct in_addr *dst);
extern template int resume<Entry::part>(const unsigned char *, unsigned, std::uint32_t, unsigned,
                                        std::uint64_t, struct in_addr *);
extern template int resume<Entry::decimal>(const unsigned char *, unsigned, std::uint32_t, unsigned,
                                           std::uint64_t, struct in_addr *);
extern template int resume<Entry::zero>(const unsigned char *, unsigned, std::uint32_t, unsigned,
                                        std::uint64_t, struct in_addr *);

// The same from the first byte of a text at p, read already as c: resume
// with no part closed and Entry::part, compiled for that case alone. The
// arguments come in zintu_net_aton's order, c last, so the compiler lays
// this copy out as it does that one: with c second it moved registers in
// every part.
int resume_text(const unsigned char *p, struct in_addr *dst, unsigned c);

using Reader = int (*)(const char *, struct in_addr *);

int read_portable(const char *cp, struct in_addr *dst);
int read_ssse3_bmi2(const char *cp, struct in_addr *dst);

// The tests' build of the SSSE3 + BMI2 reader, in the internal library
// alone: the same reader, counting in pass_hand_overs each text it hands to
// the portable reader (zninetaton_ssse3_bmi2.cpp).
ZINTU_INTERNAL int read_ssse3_bmi2_observed(const char *cp, struct in_addr *dst);
ZINTU_INTERNAL extern thread_local unsigned pass_hand_overs;

} // namespace zintu::detail

#endif
