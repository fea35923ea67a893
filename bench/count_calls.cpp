// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Calls one reader on every text of one workload (bench/workloads.cpp), for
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
#include "workloads.hpp"

namespace {

using Read = std::uint64_t (*)(const char *);

std::uint64_t read_all(Read read, const zintu::bench::Texts &w, long passes) {
  std::uint64_t sink = 0;
  for (long i = 0; i < passes; ++i) {
    for (const char *t : w.texts()) {
      sink += read(t);
    }
  }
  return sink;
}

std::uint64_t read_nothing(const char *text) {
  return zintu::bench::Nothing::read(text);
}

} // namespace

int main(int argc, char **argv) {
  zintu::bench::load_baseline("count_calls");
  const auto &workloads = zintu::bench::workloads();
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const auto &reader : workloads[0].readers()) {
      std::printf("reader %s %s\n", reader.name, reader.entry);
    }
    for (const auto &workload : workloads) {
      if (workload.counted) {
        std::string readers;
        for (const auto &reader : workload.readers()) {
          readers += std::string(" ") + reader.name;
        }
        std::printf("workload %s%s\n", workload.name, readers.c_str());
      }
    }
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: count_calls READER WORKLOAD [PASSES] | count_calls --list\n");
    return 2;
  }
  const char *reader = argv[1];
  const char *name = argv[2];
  const long passes = argc > 3 ? std::atol(argv[3]) : 1;

  const zintu::bench::Workload *workload = nullptr;
  for (const auto &w : workloads) {
    if (w.texts != nullptr && std::strcmp(name, w.name) == 0) {
      workload = &w;
    }
  }
  if (workload == nullptr) {
    std::fprintf(stderr, "count_calls: unknown workload %s\n", name);
    return 2;
  }
  Read read = std::strcmp(reader, "nothing") == 0 ? read_nothing : nullptr;
  for (const auto &r : workload->readers()) {
    if (std::strcmp(reader, r.name) == 0) {
      read = r.read;
    }
  }
  if (read == nullptr) {
    std::fprintf(stderr, "count_calls: %s does not read the %s workload\n", reader, name);
    return 2;
  }
  const zintu::bench::Texts &w = workload->texts();
  const std::uint64_t sink = read_all(read, w, passes);
  std::printf("%s %s: %zu calls (%llu)\n", reader, name,
              w.size() * static_cast<std::size_t>(passes), static_cast<unsigned long long>(sink));
  return 0;
}
