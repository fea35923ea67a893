// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton beside its peers, on the same workloads in the same run:
// inet_pton(AF_INET), the platform's strict dotted-decimal reader, and the
// byte-scan floor.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <zintu/net.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "byte_scan_floor.hpp"
#include "workloads.hpp"

namespace {

using zintu::bench::Workload;

struct Zintu {
  static constexpr const char *name = "zintu";
  static unsigned read(const char *text) {
    struct in_addr a;
    return zintu_net_aton(text, &a) != 0 ? a.s_addr | 1u : 0u;
  }
};

struct InetPton {
  static constexpr const char *name = "inet_pton";
  static unsigned read(const char *text) {
    struct in_addr a;
    return inet_pton(AF_INET, text, &a) == 1 ? a.s_addr | 1u : 0u;
  }
};

struct Floor {
  static constexpr const char *name = "floor";
  static unsigned read(const char *text) { return zintu::bench::byte_scan_floor(text); }
};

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

// Registers workload/reader for each reader; bench/ratios.py reads those
// names.
template <typename... Readers>
void register_readers(const std::string &workload, const Workload &w) {
  (benchmark::RegisterBenchmark((workload + "/" + Readers::name).c_str(),
                                [&w](benchmark::State &s) { run<Readers>(s, w); }),
   ...);
}

void register_all() {
  register_readers<Zintu, InetPton, Floor>("decimal", zintu::bench::decimal());
  register_readers<Zintu, Floor>("non_decimal", zintu::bench::non_decimal());
  register_readers<Zintu, InetPton, Floor>("refused", zintu::bench::refused());
  register_readers<Zintu, Floor>("long_16KiB", zintu::bench::long_text(16 * 1024));
  register_readers<Zintu, Floor>("long_1MiB", zintu::bench::long_text(1024 * 1024));
}

// The workloads mean what their names say: checked before anything is timed.
bool workloads_hold() {
  bool ok = true;
  const auto expect = [&](const Workload &w, int result, const char *name) {
    for (const char *t : w.texts()) {
      if (zintu_net_aton(t, nullptr) != result) {
        std::fprintf(stderr, "bench_net_aton: %s workload: unexpected verdict on \"%s\"\n", name,
                     t);
        ok = false;
      }
    }
  };
  expect(zintu::bench::decimal(), 1, "decimal");
  expect(zintu::bench::non_decimal(), 1, "non_decimal");
  expect(zintu::bench::refused(), 0, "refused");
  expect(zintu::bench::long_text(16 * 1024), 1, "long_16KiB");
  expect(zintu::bench::long_text(1024 * 1024), 1, "long_1MiB");
  for (const char *t : zintu::bench::decimal().texts()) {
    struct in_addr a;
    if (inet_pton(AF_INET, t, &a) != 1) {
      std::fprintf(stderr, "bench_net_aton: inet_pton refuses \"%s\"\n", t);
      ok = false;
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
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
