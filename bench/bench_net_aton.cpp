// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton beside its peers (bench/readers.hpp), on the same workloads
// in the same run.
#include <benchmark/benchmark.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZINTU_BENCH_COLD 1
#endif

#include "readers.hpp"

namespace {

using zintu::bench::Workload;
using zintu::bench::WorkloadEntry;

template <typename Reader> void run(benchmark::State &state, const Workload &w) {
  const auto &texts = w.texts();
  for (auto _ : state) {
    unsigned sink = 0;
    for (const char *t : texts) {
      sink += Reader::read(t);
    }
    benchmark::DoNotOptimize(sink);
  }
  const auto n = static_cast<double>(texts.size());
  state.counters["per_text"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(w.bytes()));
}

#if defined(ZINTU_BENCH_COLD)
// A call now and then: before each, every cache line of both zintu libraries
// as loaded (code and tables) and of the text is flushed, so the reader
// starts cold. "nothing" is the flush alone, to take away.
struct Nothing {
  static constexpr const char *name = "nothing";
  static unsigned read(const char *) { return 0; }
};

struct Span {
  const char *start;
  std::size_t size;
};

std::vector<Span> zintu_segments() {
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

template <typename Reader> void run_cold(benchmark::State &state) {
  static const std::vector<Span> spans = zintu_segments();
  const auto &texts = zintu::bench::decimal().texts();
  std::size_t next = 0;
  unsigned sink = 0;
  for (auto _ : state) {
    for (const Span &span : spans) {
      for (std::size_t at = 0; at < span.size; at += 64) {
        _mm_clflush(span.start + at);
      }
    }
    const char *text = texts[next];
    next = next + 1 == texts.size() ? 0 : next + 1;
    _mm_clflush(text);
    _mm_mfence();
    sink += Reader::read(text);
  }
  benchmark::DoNotOptimize(sink);
  state.counters["per_text"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.counters["flushed_bytes"] = static_cast<double>([] {
    std::size_t n = 0;
    for (const Span &span : spans) {
      n += span.size;
    }
    return n;
  }());
}

void register_cold() {
  benchmark::RegisterBenchmark("cold/zintu", run_cold<zintu::bench::Zintu>);
  benchmark::RegisterBenchmark("cold/zintu_portable", run_cold<zintu::bench::ZintuPortable>);
  benchmark::RegisterBenchmark("cold/floor", run_cold<zintu::bench::Floor>);
  benchmark::RegisterBenchmark("cold/nothing", run_cold<Nothing>);
}
#else
void register_cold() {}
#endif

// Registers WORKLOAD/READER for each reader that reads the workload;
// bench/ratios.py reads those names.
void register_all() {
  for (const WorkloadEntry &entry : zintu::bench::workloads) {
    const Workload &w = entry.texts();
    zintu::bench::for_each_reader([&](auto reader) {
      using Reader = decltype(reader);
      if (std::strcmp(Reader::name, "inet_pton") == 0 && !entry.for_inet_pton) {
        return;
      }
      benchmark::RegisterBenchmark((std::string(entry.name) + "/" + Reader::name).c_str(),
                                   [&w](benchmark::State &s) { run<Reader>(s, w); });
    });
  }
}

// The workloads mean what their names say: checked before anything is timed.
bool workloads_hold() {
  bool ok = true;
  for (const WorkloadEntry &entry : zintu::bench::workloads) {
    for (const char *t : entry.texts().texts()) {
      if (zintu_net_aton(t, nullptr) != entry.verdict ||
          zintu::bench::portable_read(t, nullptr) != entry.verdict ||
          (entry.for_inet_pton && (zintu::bench::InetPton::read(t) != 0) != (entry.verdict != 0))) {
        std::fprintf(stderr, "bench_net_aton: %s workload: unexpected verdict on \"%s\"\n",
                     entry.name, t);
        ok = false;
      }
    }
  }
  return ok;
}

} // namespace

int main(int argc, char **argv) {
  if (!workloads_hold()) {
    return 1;
  }
  register_all();
  register_cold();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
