// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Calls one reader on every text of one workload (bench/readers.hpp), for
// bench/counts.sh to run under valgrind: instructions and simulated branch
// mispredictions a call.
//
//   count_calls READER WORKLOAD [PASSES]
//   count_calls --list      the readers ("reader NAME ENTRY") and the
//                           workloads counted, each with its readers
//                           ("workload NAME READER...")
//
// READER nothing is the same loop calling a reader that does nothing, to
// subtract; READER baseline is there when ZINTU_BENCH_BASELINE names a build
// (bench/baseline.hpp).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "readers.hpp"

namespace {

using Read = std::uint64_t (*)(const char *);

template <typename Reader> std::uint64_t read_with(const char *text) {
  return Reader::read(text);
}

std::uint64_t read_all(Read read, const zintu::bench::Texts &w, long passes) {
  std::uint64_t sink = 0;
  for (long i = 0; i < passes; ++i) {
    for (const char *t : w.texts()) {
      sink += read(t);
    }
  }
  return sink;
}

} // namespace

int main(int argc, char **argv) {
  zintu::bench::load_baseline("count_calls");
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    zintu::bench::for_each_reader(zintu::bench::workloads[0], [](auto reader) {
      using Reader = decltype(reader);
      std::printf("reader %s %s\n", Reader::name, Reader::entry);
    });
    for (const auto &entry : zintu::bench::workloads) {
      if (entry.counted) {
        std::string readers;
        zintu::bench::for_each_reader(
            entry, [&](auto reader) { readers += std::string(" ") + decltype(reader)::name; });
        std::printf("workload %s%s\n", entry.name, readers.c_str());
      }
    }
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: count_calls READER WORKLOAD [PASSES] | count_calls --list\n");
    return 2;
  }
  const char *reader = argv[1];
  const char *workload = argv[2];
  const long passes = argc > 3 ? std::atol(argv[3]) : 1;

  const zintu::bench::WorkloadEntry *entry = nullptr;
  for (const auto &e : zintu::bench::workloads) {
    if (std::strcmp(workload, e.name) == 0) {
      entry = &e;
    }
  }
  if (entry == nullptr) {
    std::fprintf(stderr, "count_calls: unknown workload %s\n", workload);
    return 2;
  }
  Read read = std::strcmp(reader, "nothing") == 0 ? read_with<zintu::bench::Nothing> : nullptr;
  zintu::bench::for_each_reader(*entry, [&](auto r) {
    using Reader = decltype(r);
    if (std::strcmp(reader, Reader::name) == 0) {
      read = read_with<Reader>;
    }
  });
  if (read == nullptr) {
    std::fprintf(stderr, "count_calls: %s does not read the %s workload\n", reader, workload);
    return 2;
  }
  const zintu::bench::Texts &w = entry->texts();
  const std::uint64_t sink = read_all(read, w, passes);
  std::printf("%s %s: %zu calls (%llu)\n", reader, workload,
              w.size() * static_cast<std::size_t>(passes), static_cast<unsigned long long>(sink));
  return 0;
}
