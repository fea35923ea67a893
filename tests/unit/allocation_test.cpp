// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The reader allocates nothing. This program counts every call into the C
// library's allocator, so it is built without sanitizers, which bring their
// own.
#include <gtest/gtest.h>
#include <zintu/net.h>

#include <atomic>
#include <cstddef>
#include <vector>

#include "cases.hpp"

extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);
void __libc_free(void *);
}

namespace {
std::atomic<long> allocations{0};
}

extern "C" {
void *malloc(std::size_t n) {
  ++allocations;
  return __libc_malloc(n);
}
void *calloc(std::size_t count, std::size_t n) {
  ++allocations;
  return __libc_calloc(count, n);
}
void *realloc(void *p, std::size_t n) {
  ++allocations;
  return __libc_realloc(p, n);
}
void *memalign(std::size_t alignment, std::size_t n) {
  ++allocations;
  return __libc_memalign(alignment, n);
}
void *aligned_alloc(std::size_t alignment, std::size_t n) {
  ++allocations;
  return __libc_memalign(alignment, n);
}
int posix_memalign(void **out, std::size_t alignment, std::size_t n) {
  ++allocations;
  *out = __libc_memalign(alignment, n);
  return *out != nullptr ? 0 : 12; // ENOMEM
}
void free(void *p) {
  __libc_free(p);
}
}

namespace {

TEST(Allocation, ReaderAllocatesNothing) {
  // The texts and their pointers exist before counting starts.
  std::vector<const char *> texts;
  for (const auto &c : zintu::test::accepted_cases()) {
    texts.push_back(c.text.c_str());
  }
  for (const auto &t : zintu::test::refused_cases()) {
    texts.push_back(t.c_str());
  }
  const long before = allocations.load();
  int accepted = 0;
  struct in_addr a;
  for (int round = 0; round < 100; ++round) {
    for (const char *t : texts) {
      accepted += zintu_net_aton(t, &a);
    }
  }
  const long during = allocations.load() - before;
  EXPECT_EQ(during, 0);
  EXPECT_GT(accepted, 0);
  // The count itself must work, or the check above proves nothing; called
  // through a volatile pointer so the compiler cannot drop the pair.
  void *(*volatile allocate)(std::size_t) = malloc;
  free(allocate(16));
  EXPECT_EQ(allocations.load() - before, during + 1);
}

} // namespace
