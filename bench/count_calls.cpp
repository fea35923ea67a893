// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Calls one reader on every text of one workload (bench/readers.hpp), for
// bench/counts.sh to run under valgrind: instructions and simulated branch
// mispredictions a call.
//
//   count_calls READER WORKLOAD [PASSES]
//   count_calls --list      the readers ("reader NAME ENTRY") and the
//                           workloads counted ("workload NAME")
//
// READER none is the same loop calling nothing, to subtract; READER baseline
// is there when ZINTU_BENCH_BASELINE names a build (bench/baseline.hpp).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "readers.hpp"

namespace {

__attribute__((noinline)) unsigned read_none(const char *text) {
  return static_cast<unsigned char>(text[0]) == 0xff; // something the compiler cannot drop
}

unsigned read_with(unsigned (*read)(const char *), const zintu::bench::Workload &w, long passes) {
  unsigned sink = 0;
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
    zintu::bench::for_each_reader([](auto reader) {
      using Reader = decltype(reader);
      std::printf("reader %s %s\n", Reader::name, Reader::entry);
    });
    for (const auto &entry : zintu::bench::workloads) {
      if (entry.counted) {
        std::printf("workload %s\n", entry.name);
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

  unsigned (*read)(const char *) = std::strcmp(reader, "none") == 0 ? read_none : nullptr;
  zintu::bench::for_each_reader([&](auto r) {
    using Reader = decltype(r);
    if (std::strcmp(reader, Reader::name) == 0) {
      read = Reader::read;
    }
  });
  if (read == nullptr) {
    std::fprintf(stderr, "count_calls: unknown reader %s\n", reader);
    return 2;
  }
  const zintu::bench::Workload *w = nullptr;
  for (const auto &entry : zintu::bench::workloads) {
    if (std::strcmp(workload, entry.name) == 0) {
      w = &entry.texts();
    }
  }
  if (w == nullptr) {
    std::fprintf(stderr, "count_calls: unknown workload %s\n", workload);
    return 2;
  }
  const unsigned sink = read_with(read, *w, passes);
  std::printf("%s %s: %zu calls (%u)\n", reader, workload,
              w->texts().size() * static_cast<std::size_t>(passes), sink);
  return 0;
}
