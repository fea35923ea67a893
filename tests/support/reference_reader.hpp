// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// An independent reader of numbers-and-dots text, for checking the library.
//
// It is written to be obviously right rather than fast, and shaped unlike
// the library: it finds the end of the text first, splits it at the dots,
// then judges each part on its own.
#ifndef ZINTU_TESTS_REFERENCE_READER_HPP
#define ZINTU_TESTS_REFERENCE_READER_HPP

#include <array>
#include <cstddef>
#include <string>

namespace zintu::test {

struct ReferenceVerdict {
  int result;                         // 1 for an address, 0 otherwise
  std::array<unsigned char, 4> bytes; // the address, most significant first, when result is 1
  std::size_t last;                   // index of the last byte a one-pass reader has to read
};

// `text` is NUL-terminated; it may be read to its end.
ReferenceVerdict reference_read(const unsigned char *text);

// Runs zintu_net_aton on `laid`, a copy of the text that may end right after the byte `want.last`,
// and returns what it got wrong (empty when it agrees): the result, the stored bytes, and that a
// refused text leaves the destination alone.
std::string disagreement(const char *laid, const ReferenceVerdict &want);

} // namespace zintu::test

#endif
