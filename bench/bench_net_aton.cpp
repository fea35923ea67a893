// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton beside its peers (bench/readers.hpp), on the same workloads
// in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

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
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
