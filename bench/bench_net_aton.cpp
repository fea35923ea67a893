// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// zintu_net_aton beside its peers (bench/readers.hpp), and beside the
// library as it was when ZINTU_BENCH_BASELINE names a build of it
// (bench/baseline.hpp), on the same workloads in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cold.hpp"
#include "readers.hpp"

namespace {

using zintu::bench::Texts;
using zintu::bench::WorkloadEntry;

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

using Orders = std::vector<std::unique_ptr<Texts>>;

Orders shuffled_orders(const Texts &w) {
  std::vector<std::string> texts(w.texts().begin(), w.texts().end());
  Orders orders;
  for (std::size_t k = 0; k < order_count; ++k) {
    for (std::size_t i = texts.size() - 1; i > 0; --i) {
      std::swap(texts[i], texts[zintu::bench::below(i + 1)]);
    }
    orders.push_back(std::make_unique<Texts>(texts));
  }
  return orders;
}

// The texts in the one order they were made in.
Orders fixed_order(const Texts &w) {
  Orders orders;
  orders.push_back(
      std::make_unique<Texts>(std::vector<std::string>(w.texts().begin(), w.texts().end())));
  return orders;
}

template <typename Reader> void run(benchmark::State &state, const Orders &orders) {
  std::size_t next = 0;
  for (auto _ : state) {
    std::uint64_t sink = 0;
    for (const char *t : orders[next]->texts()) {
      sink += Reader::read(t);
    }
    next = next + 1 == orders.size() ? 0 : next + 1;
    benchmark::DoNotOptimize(sink);
  }
  const Texts &w = *orders[0];
  const auto n = static_cast<double>(w.size());
  state.counters["per_text"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(w.bytes()));
}

#if defined(ZINTU_BENCH_COLD)
// A call now and then, cold (cold.hpp), on the decimal texts in turn.
// "nothing" is the flush alone, to take away. The floors' code is in none
// of the flushed lines: only their text starts cold.
template <typename Reader> void run_cold(benchmark::State &state) {
  static const std::vector<zintu::bench::Span> spans = zintu::bench::cold_spans();
  const auto &texts = zintu::bench::decimal().texts();
  std::size_t next = 0;
  std::uint64_t sink = 0;
  for (auto _ : state) {
    sink += zintu::bench::cold_call<Reader>(spans, texts[next]);
    next = next + 1 == texts.size() ? 0 : next + 1;
  }
  benchmark::DoNotOptimize(sink);
  state.counters["per_text"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.counters["flushed_bytes"] = static_cast<double>(zintu::bench::bytes_of(spans));
}

template <typename Reader> void register_cold_one() {
  benchmark::RegisterBenchmark((std::string("cold/") + Reader::name).c_str(), run_cold<Reader>);
}

// Every reader of the decimal workload, whose texts the cold calls read.
static_assert(std::string_view(zintu::bench::workloads[0].name) == "decimal");

void register_cold() {
  zintu::bench::for_each_reader(zintu::bench::workloads[0],
                                [](auto reader) { register_cold_one<decltype(reader)>(); });
  register_cold_one<zintu::bench::Nothing>();
}
#else
void register_cold() {}
#endif

// Registers WORKLOAD/READER for each reader of each workload (readers.hpp);
// bench/report.py reads those names. Workloads of many texts are read in a
// new order each pass; decimal_learnt_order is the decimal texts in one
// fixed order, kept to show what a learnt order is worth. The long
// workloads are one text each.
void register_all() {
  // Built once and kept for the whole run, as the benchmarks refer to them.
  static std::vector<std::unique_ptr<Orders>> kept;
  const auto add = [](const std::string &name, const WorkloadEntry &entry, Orders orders) {
    kept.push_back(std::make_unique<Orders>(std::move(orders)));
    const Orders &mine = *kept.back();
    zintu::bench::for_each_reader(entry, [&](auto reader) {
      using Reader = decltype(reader);
      benchmark::RegisterBenchmark((name + "/" + Reader::name).c_str(),
                                   [&mine](benchmark::State &s) { run<Reader>(s, mine); });
    });
  };
  for (const WorkloadEntry &entry : zintu::bench::workloads) {
    const Texts &w = entry.texts();
    add(entry.name, entry, w.size() > 1 ? shuffled_orders(w) : fixed_order(w));
    if (std::string(entry.name) == "decimal") {
      add("decimal_learnt_order", entry, fixed_order(w));
    }
  }
}

// The workloads mean what their names say, and the baseline, and inet_pton
// where it reads them, answer each text as zintu does: checked before
// anything is timed.
bool workloads_hold() {
  bool ok = true;
  for (const WorkloadEntry &entry : zintu::bench::workloads) {
    for (const char *t : entry.texts().texts()) {
      if (zintu_net_aton(t, nullptr) != entry.verdict) {
        std::fprintf(stderr, "bench_net_aton: %s workload: unexpected verdict on \"%s\"\n",
                     entry.name, t);
        ok = false;
      }
      const zintu::bench::Answer ours = zintu::bench::Zintu::read(t);
      zintu::bench::for_each_address_reader(entry, [&](auto reader) {
        using Reader = decltype(reader);
        if (Reader::read(t) != ours) {
          std::fprintf(stderr, "bench_net_aton: %s workload: %s differs from zintu on \"%s\"\n",
                       entry.name, Reader::name, t);
          ok = false;
        }
      });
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
