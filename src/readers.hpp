// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The readers inside the library, none of them exported: the portable one,
// the way into it part-way through a text, and the AVX + BMI2 one. Which
// one zintu_net_aton is, is settled in reader_table.cpp.
#ifndef ZINTU_SRC_READERS_HPP
#define ZINTU_SRC_READERS_HPP

#include "zintu/net.h"

#include "compiler.hpp"

#include <cstdint>

namespace zintu::detail {

// Where in a part the portable reader takes up a text.
enum class Entry : unsigned {
  text,    // the byte is the text's first: nothing is read yet
  part,    // the byte starts a part
  decimal, // the byte follows one or more decimal digits, worth `value`
  zero,    // the byte follows a part's leading "0"
};

// What a reader has read of a text when it hands the rest over: the parts
// closed by dots, as values, first in the highest byte of `completed`, how
// many, and the value so far of the part begun (Entry::decimal alone).
struct ReadSoFar {
  std::uint32_t completed;
  unsigned count;
  std::uint64_t value;
};

// The hand-over: the portable reader taking a text up at `p`, with the same
// `dst` as zintu_net_aton, from byte `c` at `p`, already read, and after
// `read`; bytes before `p` are not read again. Its answer is the reader's
// own: 1 with the address stored in `dst` (when not null), or 0. One copy
// for each entry, with the entry folded in. The text and `dst` come first,
// as in zintu_net_aton, so a caller that has them in those registers still
// keeps them there.
template <Entry entry>
int resume(const unsigned char *p, struct in_addr *dst, unsigned c, ReadSoFar read);
extern template int resume<Entry::text>(const unsigned char *, struct in_addr *, unsigned,
                                        ReadSoFar);
extern template int resume<Entry::part>(const unsigned char *, struct in_addr *, unsigned,
                                        ReadSoFar);
extern template int resume<Entry::decimal>(const unsigned char *, struct in_addr *, unsigned,
                                           ReadSoFar);
extern template int resume<Entry::zero>(const unsigned char *, struct in_addr *, unsigned,
                                        ReadSoFar);

using Reader = int (*)(const char *, struct in_addr *);

int read_portable(const char *cp, struct in_addr *dst);
int read_avx_bmi2(const char *cp, struct in_addr *dst);

// The tests' build of the AVX + BMI2 reader, in the internal library
// alone: the same reader, counting in pass_hand_overs each text it hands to
// the portable reader (avx_bmi2/kernel.cpp).
ZINTU_INTERNAL int read_avx_bmi2_observed(const char *cp, struct in_addr *dst);
ZINTU_INTERNAL extern thread_local unsigned pass_hand_overs;

} // namespace zintu::detail

#endif
