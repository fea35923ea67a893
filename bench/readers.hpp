// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The one table of readers and workloads, shared by the timing program
// (bench_net_aton) and the counting program (count_calls, bench/counts.sh).
#ifndef ZINTU_BENCH_READERS_HPP
#define ZINTU_BENCH_READERS_HPP

#include <arpa/inet.h>
#include <zintu/net.h>

#include <cstddef>

#include "baseline.hpp"
#include "byte_scan_floor.hpp"
#include "workloads.hpp"

namespace zintu::bench {

// Each reader is a type, so the timing loop calls it directly, as a user
// would: `name` is its name in the results, `entry` the function valgrind
// counts from, and read() gives a value that depends on the answer.
// The library as users get it, through its exported routine, which is also
// where valgrind counts from.
struct Zintu {
  static constexpr const char *name = "zintu";
  static constexpr const char *entry = "zintu_net_aton";
  static unsigned read(const char *text) {
    struct in_addr a;
    return zintu_net_aton(text, &a) != 0 ? a.s_addr | 1u : 0u;
  }
};

// The library as it was (baseline.hpp), when one is given. Its entry has
// the same name as zintu's, so bench/counts.sh counts each in a run of its
// own, where the other is never called.
struct Baseline {
  static constexpr const char *name = "baseline";
  static constexpr const char *entry = "zintu_net_aton";
  static unsigned read(const char *text) {
    struct in_addr a;
    return baseline_call(text, &a) != 0 ? a.s_addr | 1u : 0u;
  }
};

// The platform's strict dotted-decimal reader.
struct InetPton {
  static constexpr const char *name = "inet_pton";
  static constexpr const char *entry = "inet_pton";
  static unsigned read(const char *text) {
    struct in_addr a;
    return inet_pton(AF_INET, text, &a) == 1 ? a.s_addr | 1u : 0u;
  }
};

// The floor of record: each text's end found by sixteen independent loads.
struct TightFloor {
  static constexpr const char *name = "tight_floor";
  static constexpr const char *entry = "*tight_floor*";
  static unsigned read(const char *text) { return tight_floor(text); }
};

// The older floor, a sum with one dependent step a byte: beside the tight
// one it shows what a chain through the bytes costs.
struct Floor {
  static constexpr const char *name = "floor";
  static constexpr const char *entry = "*byte_scan_floor*";
  static unsigned read(const char *text) { return byte_scan_floor(text); }
};

// Calls visit(Reader{}) for each reader, in the order of the results; the
// baseline only once load_baseline() has found one.
template <typename Visit> void for_each_reader(Visit &&visit) {
  visit(Zintu{});
  if (baseline_net_aton != nullptr) {
    visit(Baseline{});
  }
  visit(InetPton{});
  visit(TightFloor{});
  visit(Floor{});
}

struct WorkloadEntry {
  const char *name;
  const Workload &(*texts)();
  int verdict;        // what zintu answers on every text
  bool for_inet_pton; // dotted decimal or refused: inet_pton reads it too
  bool counted;       // bench/counts.sh counts it (the long texts it does not)
};

inline const Workload &long_16KiB() {
  return long_text(16 * 1024);
}
inline const Workload &long_1MiB() {
  return long_text(1024 * 1024);
}

inline constexpr WorkloadEntry workloads[] = {
    {"decimal", decimal, 1, true, true},       {"non_decimal", non_decimal, 1, false, true},
    {"refused", refused, 0, true, true},       {"long_16KiB", long_16KiB, 1, false, false},
    {"long_1MiB", long_1MiB, 1, false, false},
};

} // namespace zintu::bench

#endif
