// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton beside its peers (bench/readers.hpp), and beside the
// library as it was when ZINTU_BENCH_BASELINE names a build of it
// (bench/baseline.hpp), on the micro workloads (bench/workloads.cpp) in the
// same run. Benchmarks are named WORKLOAD/READER; the context's "workloads"
// gives each workload's size, for bench/report.py.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "readers.hpp"
#include "workloads.hpp"

namespace {

using zintu::bench::Built;
using zintu::bench::Timed;
using zintu::bench::Workload;

void run(benchmark::State &state, const Built &w, std::size_t reader) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.run(reader));
  }
  state.counters["per_text"] = benchmark::Counter(static_cast<double>(w.calls),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
  if (w.bytes != 0) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(w.bytes));
  }
}

// Registers WORKLOAD/READER for each reader of each micro workload, and
// says each workload's size in the context, as JSON:
// [{"name", "texts", "calls" a run, "bytes" a run (0: not fixed), "beside"}].
void register_all() {
  // Built once and kept for the whole run, as the benchmarks refer to them.
  static std::vector<std::unique_ptr<Built>> kept;
  std::string sizes;
  for (const Workload &workload : zintu::bench::workloads()) {
    if (workload.timed != Timed::micro) {
      continue;
    }
    kept.push_back(std::make_unique<Built>(workload.build(false)));
    const Built &w = *kept.back();
    for (std::size_t r = 0; r < w.runs.size(); ++r) {
      benchmark::RegisterBenchmark((std::string(workload.name) + "/" + w.runs[r].reader).c_str(),
                                   [&w, r](benchmark::State &s) { run(s, w, r); });
    }
    sizes +=
        std::string(sizes.empty() ? "[" : ", ") + "{\"name\": \"" + workload.name +
        "\", \"texts\": " + std::to_string(w.texts) + ", \"calls\": " + std::to_string(w.calls) +
        ", \"bytes\": " + std::to_string(w.bytes) +
        ", \"beside\": " + (workload.beside ? "\"" + std::string(workload.beside) + "\"" : "null") +
        "}";
  }
  benchmark::AddCustomContext("workloads", sizes + "]");
}

// The workloads mean what their names say, and the baseline, and inet_pton
// where it reads them, answer each text as zintu does: checked before
// anything is timed.
bool workloads_hold() {
  bool ok = true;
  for (const Workload &workload : zintu::bench::workloads()) {
    if (workload.timed != Timed::micro || workload.texts == nullptr) {
      continue;
    }
    const auto readers = workload.readers();
    for (const char *t : workload.texts().texts()) {
      if (zintu_net_aton(t, nullptr) != workload.verdict) {
        std::fprintf(stderr, "bench_net_aton: %s workload: unexpected verdict on \"%s\"\n",
                     workload.name, t);
        ok = false;
      }
      const zintu::bench::Answer ours = zintu::bench::Zintu::read(t);
      for (const auto &reader : readers) {
        if (reader.reads_addresses && reader.read(t) != ours) {
          std::fprintf(stderr, "bench_net_aton: %s workload: %s differs from zintu on \"%s\"\n",
                       workload.name, reader.name, t);
          ok = false;
        }
      }
    }
  }
  return ok;
}

} // namespace

int main(int argc, char **argv) {
  zintu::bench::load_baseline("bench_net_aton");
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
