// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Whole programs that read addresses the way users' programs do, each run
// with zintu and its peer in one process: the time of the whole program with
// the peer over its time with zintu, in the same round. When
// ZINTU_BENCH_BASELINE names a build of the library as it was
// (baseline.hpp), it is run too, and every reader's time is also given
// over the baseline's: zintu's over the baseline's judges a change.
//
//   bench_programs [--rounds N] [--only WORKLOAD]   timed (bench/programs.sh)
//   bench_programs --smoke    each workload once, small and untimed: the
//                             readers, the baseline too, must give the same
//                             results
//   bench_programs --list     the workloads this build has
//
// Each round runs each reader once, in a new random order, so a slow spell
// falls on any of them; a warm-up round is run first and dropped. Where a
// workload evicts caches between calls, "nothing" is the eviction alone,
// taken from every time before the ratio.
//
// The workloads are the rows of bench/workloads.cpp timed as whole
// programs; their bodies are in the headers beside this file, a kind each.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../readers.hpp"
#include "../workloads.hpp"

namespace {

using zintu::bench::Nothing;

// Keeps a value the compiler would otherwise drop.
template <typename T> void keep(const T &v) {
  asm volatile("" : : "r,m"(v) : "memory");
}

using zintu::bench::Built;

struct Options {
  bool smoke = false;
  int rounds = 11;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  const double at = q * static_cast<double>(v.size() - 1);
  const auto lo = static_cast<std::size_t>(at);
  const std::size_t hi = std::min(lo + 1, v.size() - 1);
  return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

// Runs one workload: under --smoke once with each reader, checking that
// they agree with zintu; else the rounds, printing each reader's median
// ratio to zintu, and to the baseline when there is one. Every workload's
// texts are ones the strict inet_pton and zintu answer alike (dotted
// decimal, or refused by both; in place inet_pton reads a copy), so their
// results must be the same.
bool measure(const char *workload, const Built &w, const Options &o) {
  const auto &readers = w.runs;
  const std::size_t n = readers.size();
  const std::size_t zintu = 0; // readers.hpp's order
  const bool with_nothing = std::strcmp(readers.back().reader, Nothing::name) == 0;
  const std::size_t real = with_nothing ? n - 1 : n;
  // What each time is given over: zintu's, and the baseline's.
  std::vector<std::size_t> against{zintu};
  if (n > 1 && std::strcmp(readers[1].reader, zintu::bench::Baseline::name) == 0) {
    against.push_back(1);
  }
  // The warm-up round, and the results checked.
  std::vector<std::uint64_t> results(n);
  for (std::size_t r = 0; r < n; ++r) {
    results[r] = w.run(r);
  }
  for (std::size_t r = 0; r < real; ++r) {
    if (results[r] != results[zintu]) {
      std::fprintf(stderr, "bench_programs: %s: %s disagrees with %s\n", workload,
                   readers[r].reader, readers[zintu].reader);
      return false;
    }
  }
  if (o.smoke) {
    std::printf("%s: %zu readers agree\n", workload, real);
    return true;
  }
  std::mt19937 order_generator(std::random_device{}());
  std::vector<std::size_t> order(n);
  // ratios[a][r]: reader r's time over reader against[a]'s, one a round.
  std::vector<std::vector<std::vector<double>>> ratios(against.size(),
                                                       std::vector<std::vector<double>>(n));
  for (int round = 0; round < o.rounds; ++round) {
    for (std::size_t i = 0; i < n; ++i) {
      order[i] = i;
    }
    std::shuffle(order.begin(), order.end(), order_generator);
    std::vector<double> seconds(n);
    for (std::size_t r : order) {
      const auto start = std::chrono::steady_clock::now();
      keep(w.run(r));
      seconds[r] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double base = with_nothing ? seconds[n - 1] : 0.0;
    for (std::size_t a = 0; a < against.size(); ++a) {
      const double by = seconds[against[a]];
      for (std::size_t r = 0; r < n; ++r) {
        ratios[a][r].push_back(with_nothing && r == n - 1 ? seconds[r] / by
                                                          : (seconds[r] - base) / (by - base));
      }
    }
  }
  for (std::size_t a = 0; a < against.size(); ++a) {
    for (std::size_t r = 0; r < n; ++r) {
      // The baseline over zintu is zintu over the baseline upside down.
      if (r != against[a] && !(a == 0 && against.size() > 1 && r == against[1])) {
        std::printf("%s\t%s\t%s\t%.3f\t%.3f\t%.3f\n", workload, readers[r].reader,
                    readers[against[a]].reader, median(ratios[a][r]), quantile(ratios[a][r], 0.25),
                    quantile(ratios[a][r], 0.75));
      }
    }
  }
  std::fflush(stdout);
  return true;
}

int usage() {
  std::fprintf(stderr, "usage: bench_programs [--smoke] [--rounds N] [--only WORKLOAD] | --list\n");
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  zintu::bench::load_baseline("bench_programs");
  Options o;
  const char *only = nullptr;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--smoke") {
      o.smoke = true;
    } else if (arg == "--list") {
      list = true;
    } else if (arg == "--rounds" && i + 1 < argc) {
      o.rounds = std::atoi(argv[++i]);
      if (o.rounds < 1) {
        return usage();
      }
    } else if (arg == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else {
      return usage();
    }
  }
  if (!list && !o.smoke) {
    std::printf("# ratio of the whole program's time with the reader to its time with the "
                "one against: median, first and third quartiles of %d rounds\n",
                o.rounds);
    std::printf("# workload\treader\tagainst\tmedian\tq1\tq3\n");
  }
  bool ok = true;
  bool found = only == nullptr;
  for (const auto &w : zintu::bench::workloads()) {
    if (w.timed != zintu::bench::Timed::program ||
        (only != nullptr && std::strcmp(only, w.name) != 0)) {
      continue;
    }
    found = true;
    if (list) {
      std::printf("%s\n", w.name);
      continue;
    }
    ok = measure(w.name, w.build(o.smoke), o) && ok;
  }
  if (!found) {
    std::fprintf(stderr, "bench_programs: no workload %s\n", only);
    return 2;
  }
  return ok ? 0 : 1;
}
