// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton beside its peers (bench/readers.hpp), and beside the
// library as it was when ZINTU_BENCH_BASELINE names a build of it
// (bench/baseline.hpp), on the same workloads in the same run.
#include <benchmark/benchmark.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include "flush.hpp"
#define ZINTU_BENCH_COLD 1
#endif

#include "readers.hpp"

namespace {

using zintu::bench::Workload;
using zintu::bench::WorkloadEntry;
#if defined(ZINTU_BENCH_COLD)
using zintu::bench::Span;
#endif

// The orders a workload's texts are read in, one a pass, in turn.
//
// A reader timed on the same texts in the same order pass after pass has the
// branch predictor learn the sequence, which no caller's texts allow. So the
// texts of a micro workload come in order_count orders, each a copy of the
// texts laid out in its own order: a pass still reads memory front to back,
// as the fixed order does, and only the sequence of texts changes. The
// copies are built once, before anything is timed, so shuffling costs the
// timing nothing (pausing the timer around a shuffle each pass would cost
// more than the pass's reads on the short texts, and the shuffle would evict
// them). No two consecutive passes share an order; sixteen orders of 5000
// texts are far more branches than any predictor holds.
constexpr std::size_t order_count = 16;

using Orders = std::vector<std::unique_ptr<Workload>>;

Orders shuffled_orders(const Workload &w) {
  std::mt19937 g(20261224u); // fixed, as the workloads' own seed
  std::vector<std::string> texts(w.texts().begin(), w.texts().end());
  Orders orders;
  for (std::size_t k = 0; k < order_count; ++k) {
    for (std::size_t i = texts.size() - 1; i > 0; --i) {
      std::swap(texts[i], texts[g() % (i + 1)]);
    }
    orders.push_back(std::make_unique<Workload>(texts));
  }
  return orders;
}

template <typename Reader> void run(benchmark::State &state, const Orders &orders) {
  std::size_t next = 0;
  for (auto _ : state) {
    unsigned sink = 0;
    for (const char *t : orders[next]->texts()) {
      sink += Reader::read(t);
    }
    next = next + 1 == orders.size() ? 0 : next + 1;
    benchmark::DoNotOptimize(sink);
  }
  const Workload &w = *orders[0];
  const auto n = static_cast<double>(w.texts().size());
  state.counters["per_text"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(w.bytes()));
}

#if defined(ZINTU_BENCH_COLD)
// A call now and then: before each, every cache line of the zintu library
// and of the baseline as loaded (code and tables), of the few KiB around
// inet_pton and of the text is flushed, so the reader starts cold. "nothing" is the flush alone,
// to take away. The floors' code is in none of those lines: only their
// text starts cold.
struct Nothing {
  static constexpr const char *name = "nothing";
  static unsigned read(const char *) { return 0; }
};

template <typename Reader> void run_cold(benchmark::State &state) {
  static const std::vector<Span> spans = zintu::bench::cold_spans();
  const auto &texts = zintu::bench::decimal().texts();
  std::size_t next = 0;
  unsigned sink = 0;
  for (auto _ : state) {
    zintu::bench::flush(spans);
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

template <typename Reader> void register_cold_one() {
  benchmark::RegisterBenchmark((std::string("cold/") + Reader::name).c_str(), run_cold<Reader>);
}

void register_cold() {
  zintu::bench::for_each_reader([](auto reader) { register_cold_one<decltype(reader)>(); });
  register_cold_one<Nothing>();
}
#else
void register_cold() {}
#endif

// Registers WORKLOAD/READER for each reader that reads the workload;
// bench/ratios.py reads those names. Workloads of many texts are read in a
// new order each pass; decimal_learnt_order is the decimal texts in one
// fixed order, kept to show what a learnt order is worth. The long
// workloads are one text each.
void register_all() {
  // Built once and kept for the whole run, as the benchmarks refer to them.
  static std::vector<std::unique_ptr<Orders>> kept;
  const auto add = [](const std::string &workload, bool for_inet_pton, const Orders &orders) {
    zintu::bench::for_each_reader([&](auto reader) {
      using Reader = decltype(reader);
      if (std::strcmp(Reader::name, "inet_pton") == 0 && !for_inet_pton) {
        return;
      }
      benchmark::RegisterBenchmark((workload + "/" + Reader::name).c_str(),
                                   [&orders](benchmark::State &s) { run<Reader>(s, orders); });
    });
  };
  for (const WorkloadEntry &entry : zintu::bench::workloads) {
    const Workload &w = entry.texts();
    if (w.texts().size() > 1) {
      kept.push_back(std::make_unique<Orders>(shuffled_orders(w)));
    } else {
      kept.push_back(std::make_unique<Orders>());
      kept.back()->push_back(
          std::make_unique<Workload>(std::vector<std::string>(w.texts().begin(), w.texts().end())));
    }
    add(entry.name, entry.for_inet_pton, *kept.back());
    if (std::strcmp(entry.name, "decimal") == 0) {
      kept.push_back(std::make_unique<Orders>());
      kept.back()->push_back(
          std::make_unique<Workload>(std::vector<std::string>(w.texts().begin(), w.texts().end())));
      add("decimal_learnt_order", entry.for_inet_pton, *kept.back());
    }
  }
}

// The workloads mean what their names say, and the baseline reads each text
// as zintu does: checked before anything is timed.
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
      if (zintu::bench::baseline_net_aton != nullptr && !zintu::bench::baseline_agrees(t)) {
        std::fprintf(stderr, "bench_net_aton: %s workload: the baseline differs on \"%s\"\n",
                     entry.name, t);
        ok = false;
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
  register_cold();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
