// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Lays a text so that its last byte is the last readable byte before an
// inaccessible page, or its first byte the first readable one after such a
// page: any read past the text, or before it, ends the test with a fault.
#ifndef ZINTU_TESTS_GUARD_PAGE_HPP
#define ZINTU_TESTS_GUARD_PAGE_HPP

#if defined(_WIN32)
// Lean: the full <windows.h> would pull in the old <winsock.h>, which clashes
// with the <winsock2.h> of the public header.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

namespace zintu::test {

class GuardPage {
public:
  GuardPage() : page_(page_size()), base_(map_guarded_page(page_)) {}
  ~GuardPage() { unmap(base_, 3 * page_); }
  GuardPage(const GuardPage &) = delete;
  GuardPage &operator=(const GuardPage &) = delete;

  // Copies the first n bytes of `bytes` to end at the guard; returns where
  // they start.
  const char *place(const char *bytes, std::size_t n) { return copy(bytes, n, page_ - n); }
  const char *place(const std::string &bytes) { return place(bytes.data(), bytes.size()); }

  // The same, to start right after the guard before the page.
  const char *place_at_start(const std::string &bytes) {
    return copy(bytes.data(), bytes.size(), 0);
  }

private:
  // Copies n bytes to `offset` in the readable page.
  const char *copy(const char *bytes, std::size_t n, std::size_t offset) {
    if (n > page_) {
      throw std::length_error("text longer than a page");
    }
    char *start = base_ + page_ + offset;
    std::memcpy(start, bytes, n);
    return start;
  }

#if defined(_WIN32)
  static std::size_t page_size() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
  }
  // Three committed pages, the first and the last inaccessible.
  static char *map_guarded_page(std::size_t page) {
    void *m = VirtualAlloc(nullptr, 3 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (m == nullptr) {
      throw std::runtime_error("VirtualAlloc failed");
    }
    char *base = static_cast<char *>(m);
    DWORD previous;
    if (VirtualProtect(base, page, PAGE_NOACCESS, &previous) == 0 ||
        VirtualProtect(base + 2 * page, page, PAGE_NOACCESS, &previous) == 0) {
      throw std::runtime_error("VirtualProtect failed");
    }
    return base;
  }
  static void unmap(char *base, std::size_t) {
    VirtualFree(base, 0, MEM_RELEASE);
  }
#else
  static std::size_t page_size() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  }
  // Three pages, the first and the last inaccessible.
  static char *map_guarded_page(std::size_t page) {
    void *m = mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) {
      throw std::runtime_error("mmap failed");
    }
    char *base = static_cast<char *>(m);
    if (mprotect(base, page, PROT_NONE) != 0 || mprotect(base + 2 * page, page, PROT_NONE) != 0) {
      throw std::runtime_error("mprotect failed");
    }
    return base;
  }
  static void unmap(char *base, std::size_t length) {
    munmap(base, length);
  }
#endif

  std::size_t page_;
  char *base_;
};

} // namespace zintu::test

#endif
