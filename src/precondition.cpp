// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "precondition.hpp"

// <assert.h> only declares the facility's entry points when NDEBUG is unset.
#undef NDEBUG
#include <assert.h>

// The facility is the C library's, so the C library picks the branch. musl
// marks itself with no macro; on Linux it is whatever C library is not glibc
// or Android's bionic.
#if defined(_WIN32)
#define ZINTU_ASSERT_WINDOWS
#elif defined(__APPLE__)
#define ZINTU_ASSERT_APPLE
#elif defined(__FreeBSD__)
#define ZINTU_ASSERT_FREEBSD
#elif defined(__BIONIC__)
#define ZINTU_ASSERT_BIONIC
#elif defined(__GLIBC__) || defined(__linux__)
#define ZINTU_ASSERT_GLIBC_MUSL
#endif

#include <cstdio>
#include <cstdlib>

namespace zintu::detail {

void precondition_failed(const char *expression, const char *file, unsigned line,
                         const char *function) noexcept {
#if defined(ZINTU_ASSERT_GLIBC_MUSL)
  __assert_fail(expression, file, line, function);
#elif defined(ZINTU_ASSERT_APPLE)
  __assert_rtn(function, file, static_cast<int>(line), expression);
#elif defined(ZINTU_ASSERT_FREEBSD)
  __assert(function, file, static_cast<int>(line), expression);
#elif defined(ZINTU_ASSERT_BIONIC)
  __assert2(file, static_cast<int>(line), function, expression);
#elif defined(ZINTU_ASSERT_WINDOWS)
  // The C runtime's report has the message, file and line but no function,
  // so the message names both the routine and the expression.
  char message[256];
  std::snprintf(message, sizeof message, "%s: %s", function, expression);
  _assert(message, file, line);
  std::abort(); // a debugging user may tell the runtime to carry on
#else
  std::fprintf(stderr, "%s:%u: %s: Assertion `%s' failed.\n", file, line, function, expression);
  std::fflush(stderr);
  std::abort();
#endif
}

} // namespace zintu::detail
