// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The one table of workloads (workloads.cpp), read by the timing program
// (bench_net_aton), the counting program (count_calls) and the whole
// programs (bench_programs); bench/report.py takes their names and sizes
// from those programs' output.
#ifndef ZINTU_BENCH_WORKLOADS_HPP
#define ZINTU_BENCH_WORKLOADS_HPP

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "texts.hpp"

namespace zintu::bench {

// Which program times a workload: bench_net_aton a pass at a time (a micro
// workload), or bench_programs a whole program a round.
enum class Timed { micro, program };

// A reader of a workload, one text a call: what the checks and the counts
// call.
struct TextReader {
  const char *name;
  const char *entry; // the function valgrind counts from
  std::uint64_t (*read)(const char *);
  bool reads_addresses; // gives an Answer (readers.hpp), which must be zintu's
};

// A workload built: its state, and a run of it for each of its readers, in
// the order of readers.hpp. A run returns a value that depends on every
// answer.
struct Built {
  struct Run {
    const char *reader;
    std::uint64_t (*run)(void *state);
  };
  std::shared_ptr<void> state;
  std::vector<Run> runs;
  std::size_t calls = 0; // reader calls a run makes
  std::size_t texts = 0; // the texts it reads, one a call
  std::size_t bytes = 0; // bytes of text a run reads, NULs included, when fixed
  std::uint64_t run(std::size_t r) const { return runs[r].run(state.get()); }
};

struct Workload {
  const char *name;
  Timed timed;
  // The workload this one is a variant of, which the report sets it beside
  // (per text, or per byte for one text), or null.
  const char *beside;
  bool counted; // bench/counts.sh counts it
  // Its texts, read one a call, and what zintu answers on each; null for a
  // whole program.
  const Texts &(*texts)();
  int verdict;
  std::vector<TextReader> (*readers)(); // one text a call, for texts alone
  // Builds it, small under bench_programs --smoke.
  std::function<Built(bool small)> build;
};

// Every workload, in the order of the results.
const std::vector<Workload> &workloads();

// The decimal workload's texts, which the cold calls read in turn.
const Texts &decimal();

} // namespace zintu::bench

#endif
