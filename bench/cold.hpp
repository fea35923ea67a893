// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Cold calls, one harness for the micro benchmark and the whole program
// alike: where the zintu library and its baseline lie as loaded (code and
// tables), where inet_pton lies, the flush of those lines and of the text,
// and the call after it. x86 alone (clflush) and ELF alone
// (dl_iterate_phdr): ZINTU_BENCH_COLD says they are there.
#ifndef ZINTU_BENCH_COLD_HPP
#define ZINTU_BENCH_COLD_HPP

#if (defined(__x86_64__) || defined(__i386__)) && defined(__ELF__)
#define ZINTU_BENCH_COLD 1

#include <dlfcn.h>
#include <immintrin.h>
#include <link.h>
#include <zintu/net.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "baseline.hpp"

namespace zintu::bench {

struct Span {
  const char *start;
  std::size_t size;
};

// The loaded segments of the object that holds `inside`: found by address,
// so the linked library and the baseline, which share a name, are told
// apart.
inline void add_segments_of(std::vector<Span> &spans, const void *inside) {
  struct Search {
    std::uintptr_t inside;
    std::vector<Span> *spans;
  } search{reinterpret_cast<std::uintptr_t>(inside), &spans};
  dl_iterate_phdr(
      [](struct dl_phdr_info *info, std::size_t, void *data) {
        auto &s = *static_cast<Search *>(data);
        std::vector<Span> mine;
        bool holds = false;
        for (unsigned i = 0; i < info->dlpi_phnum; ++i) {
          const auto &h = info->dlpi_phdr[i];
          if (h.p_type == PT_LOAD) {
            const std::uintptr_t at = info->dlpi_addr + h.p_vaddr;
            holds = holds || (s.inside >= at && s.inside - at < h.p_memsz);
            mine.push_back({reinterpret_cast<const char *>(at), h.p_memsz});
          }
        }
        if (holds) {
          s.spans->insert(s.spans->end(), mine.begin(), mine.end());
        }
        return holds ? 1 : 0;
      },
      &search);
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

// What a cold call flushes: the zintu library as loaded (code and tables),
// the baseline's likewise when there is one, and the window around
// inet_pton; the same for every reader of a run.
inline std::vector<Span> cold_spans() {
  std::vector<Span> spans;
  add_segments_of(spans, reinterpret_cast<const void *>(&zintu_net_aton));
  if (baseline_net_aton != nullptr) {
    add_segments_of(spans, reinterpret_cast<const void *>(baseline_net_aton));
  }
  add_inet_pton(spans);
  return spans;
}

inline std::size_t bytes_of(const std::vector<Span> &spans) {
  std::size_t n = 0;
  for (const Span &span : spans) {
    n += span.size;
  }
  return n;
}

// Every cache line of the spans out of every cache.
inline void flush(const std::vector<Span> &spans) {
  for (const Span &span : spans) {
    for (std::size_t at = 0; at < span.size; at += 64) {
      _mm_clflush(span.start + at);
    }
  }
}

// One cold call: the spans and the text's line flushed, then the call. The
// mfence waits for the flushes to finish, and the lfence keeps every
// instruction of the call from starting before it, so no part of the call
// runs beside the flush. Both callers take the decimal workload's texts in
// turn.
template <typename Reader> auto cold_call(const std::vector<Span> &spans, const char *text) {
  flush(spans);
  _mm_clflush(text);
  _mm_mfence();
  _mm_lfence();
  return Reader::read(text);
}

} // namespace zintu::bench

#endif
#endif
