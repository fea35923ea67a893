// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The readers this build has, in one table, which the tests and fuzzers
// reach through the internal library: a reader entered here is run by every
// one of them.
#ifndef ZINTU_SRC_READER_TABLE_HPP
#define ZINTU_SRC_READER_TABLE_HPP

#include <cstddef>

#include "compiler.hpp"
#include "readers.hpp"

namespace zintu::detail {

struct ReaderEntry {
  const char *name; // "portable": the entry point is read_NAME
  Reader read;
};

ZINTU_INTERNAL extern const ReaderEntry readers[];
ZINTU_INTERNAL extern const std::size_t reader_count;

} // namespace zintu::detail

#endif
