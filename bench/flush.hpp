// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Cold calls, for the benchmarks that flush the caches before each: where
// the zintu library lies as loaded (code and tables), where inet_pton
// lies, and the flush of those lines. x86 alone (clflush); ELF alone
// (dl_iterate_phdr).
#ifndef ZINTU_BENCH_FLUSH_HPP
#define ZINTU_BENCH_FLUSH_HPP

#include <dlfcn.h>
#include <immintrin.h>
#include <link.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zintu::bench {

struct Span {
  const char *start;
  std::size_t size;
};

// The loaded segments of the shared zintu library (libzintu) in this process.
inline std::vector<Span> zintu_segments() {
  std::vector<Span> spans;
  dl_iterate_phdr(
      [](struct dl_phdr_info *info, std::size_t, void *data) {
        if (std::strstr(info->dlpi_name, "libzintu") != nullptr) {
          for (unsigned i = 0; i < info->dlpi_phnum; ++i) {
            const auto &h = info->dlpi_phdr[i];
            if (h.p_type == PT_LOAD) {
              static_cast<std::vector<Span> *>(data)->push_back(
                  {reinterpret_cast<const char *>(info->dlpi_addr + h.p_vaddr), h.p_memsz});
            }
          }
        }
        return 0;
      },
      &spans);
  return spans;
}

// The few KiB around inet_pton in the C library, so it starts as cold as
// zintu does. Without its size, a window around its entry: its own code
// and that of the helpers beside it.
inline void add_inet_pton(std::vector<Span> &spans) {
  if (void *pton = dlsym(RTLD_DEFAULT, "inet_pton")) {
    const auto at = reinterpret_cast<std::uintptr_t>(pton) & ~std::uintptr_t{63};
    spans.push_back({reinterpret_cast<const char *>(at - 4096), 16 * 1024});
  }
}

// Every cache line of the spans out of every cache.
inline void flush(const std::vector<Span> &spans) {
  for (const Span &span : spans) {
    for (std::size_t at = 0; at < span.size; at += 64) {
      _mm_clflush(span.start + at);
    }
  }
}

} // namespace zintu::bench

#endif
