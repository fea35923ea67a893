// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Lays a text so that its last byte is the last readable byte before an
// inaccessible page: any read past it ends the test with a fault.
#ifndef ZINTU_TESTS_GUARD_PAGE_HPP
#define ZINTU_TESTS_GUARD_PAGE_HPP

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

namespace zintu::test {

class GuardPage {
public:
  GuardPage() : page_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
    void *m = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) {
      throw std::runtime_error("mmap failed");
    }
    base_ = static_cast<char *>(m);
    if (mprotect(base_ + page_, page_, PROT_NONE) != 0) {
      throw std::runtime_error("mprotect failed");
    }
  }
  ~GuardPage() { munmap(base_, 2 * page_); }
  GuardPage(const GuardPage &) = delete;
  GuardPage &operator=(const GuardPage &) = delete;

  // Copies the first n bytes of `bytes` to end at the guard; returns where
  // they start.
  const char *place(const char *bytes, std::size_t n) {
    if (n > page_) {
      throw std::length_error("text longer than a page");
    }
    char *start = base_ + page_ - n;
    std::memcpy(start, bytes, n);
    return start;
  }
  const char *place(const std::string &bytes) { return place(bytes.data(), bytes.size()); }

private:
  std::size_t page_;
  char *base_ = nullptr;
};

} // namespace zintu::test

#endif
