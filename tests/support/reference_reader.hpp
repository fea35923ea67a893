// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The reference reader (reference_reader.h) as the C++ tests and the fuzzer
// call it, and their comparison of the library with it.
#ifndef ZINTU_TESTS_REFERENCE_READER_HPP
#define ZINTU_TESTS_REFERENCE_READER_HPP

#include <string>

#include "reference_reader.h"

namespace zintu::test {

using ReferenceVerdict = zintu_reference_verdict;

// `text` is NUL-terminated; it may be read to its end.
inline ReferenceVerdict reference_read(const unsigned char *text) {
  return zintu_reference_read(text);
}

// Runs zintu_net_aton on `laid`, a copy of the text that may end right after the byte `want.last`,
// and returns what it got wrong (empty when it agrees): the result, the stored bytes, and that a
// refused text leaves the destination alone.
std::string disagreement(const char *laid, const ReferenceVerdict &want);

} // namespace zintu::test

#endif
