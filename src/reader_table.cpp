// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton itself: where the library dispatches, whichever reader of
// the table suits the processor, chosen once, when the library is loaded;
// elsewhere the portable reader.

#include "zintu/net.h"

#include "reader_table.hpp"
#include "readers.hpp"

#if defined(ZINTU_DISPATCH)

#if defined(__clang__)
#define ZINTU_NO_INSTRUMENT                                                                        \
  __attribute__((no_sanitize("address", "thread", "undefined", "coverage")))
#elif __has_attribute(no_sanitize_coverage)
#define ZINTU_NO_INSTRUMENT                                                                        \
  __attribute__((no_sanitize("address", "thread", "undefined"), no_sanitize_coverage))
#else // gcc before 12
#define ZINTU_NO_INSTRUMENT __attribute__((no_sanitize("address", "thread", "undefined")))
#endif

namespace {

using zintu::detail::Reader;

// The entry points, index for index with reader_info.
#define ZINTU_READER_ENTRY(name, needs) zintu::detail::read_##name,
constexpr Reader entry_points[] = {ZINTU_READERS(ZINTU_READER_ENTRY)};
#undef ZINTU_READER_ENTRY
static_assert(sizeof entry_points / sizeof entry_points[0] == zintu::detail::reader_count);

// Read off the processor without a branch on the answers, so every line
// here runs on any processor and the coverage build can count them all.
ZINTU_NO_INSTRUMENT zintu::detail::Features processor_features() {
  // The ifunc may be resolved before the constructor that would fill in the
  // processor's features.
  __builtin_cpu_init();
  const auto has_ssse3 =
      static_cast<unsigned>(static_cast<int>(__builtin_cpu_supports("ssse3")) != 0);
  const auto has_bmi2 =
      static_cast<unsigned>(static_cast<int>(__builtin_cpu_supports("bmi2")) != 0);
  return has_ssse3 * zintu::detail::ssse3 | has_bmi2 * zintu::detail::bmi2;
}

} // namespace

// The resolver runs while the dynamic linker is still relocating, before
// any sanitizer runtime is ready, so it is left uninstrumented.
extern "C" ZINTU_NO_INSTRUMENT Reader zintu_choose_reader() {
  return entry_points[zintu::detail::choose(processor_features())];
}

extern "C" int zintu_net_aton(const char *cp, struct in_addr *dst)
    __attribute__((ifunc("zintu_choose_reader")));

#else

extern "C" int zintu_net_aton(const char *cp, struct in_addr *dst) {
  return zintu::detail::read_portable(cp, dst);
}

#endif
