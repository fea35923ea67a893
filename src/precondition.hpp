// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Precondition checks that stay active whatever NDEBUG says: a broken
// contract must stop the process in Release builds too.
#ifndef ZINTU_SRC_PRECONDITION_HPP
#define ZINTU_SRC_PRECONDITION_HPP

#include "compiler.hpp"

namespace zintu::detail {

// Hands the failed check to the platform's assertion facility, which reports
// it and ends the process.
[[noreturn]] void precondition_failed(const char *expression, const char *file, unsigned line,
                                      const char *function) noexcept;

} // namespace zintu::detail

// `function` is passed by the caller so the report names the plain routine,
// not a C++ signature.
#define ZINTU_REQUIRE(expression, function)                                                        \
  (ZINTU_LIKELY(expression)                                                                        \
       ? static_cast<void>(0)                                                                      \
       : ::zintu::detail::precondition_failed(#expression, __FILE__, __LINE__, function))

#endif
