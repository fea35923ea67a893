// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "precondition.hpp"

#include <stdio.h>
#include <stdlib.h>

#if defined(__NEWLIB__) || defined(__PICOLIBC__)
// Declared here rather than by <assert.h>, which says it never returns: a
// firmware may supply its own, which may return, and the trap after the
// call must stay.
extern "C" void __assert_func(const char *file, int line, const char *function,
                              const char *expression);
#else
// <assert.h> only declares the facility's entry points when NDEBUG is unset.
#undef NDEBUG
#include <assert.h>
#endif

#if defined(ZINTU_COVERAGE)
#include <signal.h>

// libgcov's; the coverage build links it.
extern "C" void __gcov_dump(void);
#endif

namespace zintu::detail {

// The facility is the C library's, so the C library picks the branch. musl
// marks itself with no macro; on Linux it is whatever C library is not
// Android's bionic.
void precondition_failed(const char *expression, const char *file, unsigned line,
                         const char *function) noexcept {
#if defined(ZINTU_COVERAGE)
  // An aborted process writes no counts, so the null-text path would look
  // untested. They are written as the facility aborts rather than before it
  // is called, so its own call is counted too; the handler is one line, so
  // none of its lines is left out. When it returns, abort() goes on.
  signal(SIGABRT, [](int) { __gcov_dump(); });
#endif
#if defined(_WIN32)
  // The C runtime's report has the message, file and line but no function,
  // so the message names both the routine and the expression.
  char message[256];
  snprintf(message, sizeof message, "%s: %s", function, expression);
  _assert(message, file, line);
  abort(); // a debugging user may tell the runtime to carry on
#elif defined(__APPLE__)
  __assert_rtn(function, file, static_cast<int>(line), expression);
#elif defined(__FreeBSD__)
  __assert(function, file, static_cast<int>(line), expression);
#elif defined(__BIONIC__)
  __assert2(file, static_cast<int>(line), function, expression);
#elif defined(__NEWLIB__) || defined(__PICOLIBC__)
  // newlib's, and picolibc's, which marks itself as newlib too. A firmware
  // may define its own, and one that returns still ends here: a trap is the
  // one instruction that ends the program on every core, where abort() would
  // bring in the C library's signal code.
  __assert_func(file, static_cast<int>(line), function, expression);
  __builtin_trap();
#elif defined(__wasi__)
  // wasi-libc's takes the line as an int; its abort() is a trap.
  __assert_fail(expression, file, static_cast<int>(line), function);
#elif defined(__GLIBC__) || defined(__linux__)
  __assert_fail(expression, file, line, function);
#else
  fprintf(stderr, "%s:%u: %s: Assertion `%s' failed.\n", file, line, function, expression);
  fflush(stderr);
  abort();
#endif
}

} // namespace zintu::detail
