// zintu_net_aton beside its peers, on the same workloads in the same run:
// inet_pton(AF_INET), the platform's strict dotted-decimal reader, and the
// byte-scan floor.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <zintu/net.h>

#include <cstdint>
#include <cstdio>

#include "byte_scan_floor.hpp"
#include "workloads.hpp"

namespace {

using zintu::bench::Workload;

struct Zintu {
  static unsigned read(const char *text) {
    struct in_addr a;
    return zintu_net_aton(text, &a) != 0 ? a.s_addr | 1u : 0u;
  }
};

struct InetPton {
  static unsigned read(const char *text) {
    struct in_addr a;
    return inet_pton(AF_INET, text, &a) == 1 ? a.s_addr | 1u : 0u;
  }
};

struct Floor {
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

template <typename Reader> void decimal(benchmark::State &s) {
  run<Reader>(s, zintu::bench::decimal());
}
template <typename Reader> void non_decimal(benchmark::State &s) {
  run<Reader>(s, zintu::bench::non_decimal());
}
template <typename Reader> void refused(benchmark::State &s) {
  run<Reader>(s, zintu::bench::refused());
}
template <typename Reader> void long_16KiB(benchmark::State &s) {
  run<Reader>(s, zintu::bench::long_text(16 * 1024));
}
template <typename Reader> void long_1MiB(benchmark::State &s) {
  run<Reader>(s, zintu::bench::long_text(1024 * 1024));
}

// Names are workload/reader, which bench/ratios.py reads.
BENCHMARK(decimal<Zintu>)->Name("decimal/zintu");
BENCHMARK(decimal<InetPton>)->Name("decimal/inet_pton");
BENCHMARK(decimal<Floor>)->Name("decimal/floor");
BENCHMARK(non_decimal<Zintu>)->Name("non_decimal/zintu");
BENCHMARK(non_decimal<Floor>)->Name("non_decimal/floor");
BENCHMARK(refused<Zintu>)->Name("refused/zintu");
BENCHMARK(refused<InetPton>)->Name("refused/inet_pton");
BENCHMARK(refused<Floor>)->Name("refused/floor");
BENCHMARK(long_16KiB<Zintu>)->Name("long_16KiB/zintu");
BENCHMARK(long_16KiB<Floor>)->Name("long_16KiB/floor");
BENCHMARK(long_1MiB<Zintu>)->Name("long_1MiB/zintu");
BENCHMARK(long_1MiB<Floor>)->Name("long_1MiB/floor");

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
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
