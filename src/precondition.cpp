// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "precondition.hpp"

// <assert.h> only declares the facility's entry points when NDEBUG is unset.
#undef NDEBUG
#include <assert.h>

#if !defined(__linux__) && !defined(__APPLE__) && !defined(__FreeBSD__)
#include <cstdio>
#include <cstdlib>
#endif

namespace zintu::detail {

void precondition_failed(const char *expression, const char *file, unsigned line,
                         const char *function) noexcept {
#if defined(__linux__)
  __assert_fail(expression, file, line, function);
#elif defined(__APPLE__)
  __assert_rtn(function, file, static_cast<int>(line), expression);
#elif defined(__FreeBSD__)
  __assert(function, file, static_cast<int>(line), expression);
#else
  std::fprintf(stderr, "%s:%u: %s: Assertion `%s' failed.\n", file, line, function, expression);
  std::fflush(stderr);
  std::abort();
#endif
}

} // namespace zintu::detail
