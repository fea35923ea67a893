// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Calls one reader on every text of one workload, for bench/counts.sh to run
// under valgrind: instructions and simulated branch mispredictions a call.
//
//   count_calls READER WORKLOAD [PASSES]
//
// READER is zintu, inet_pton, floor or none (the same loop
// calling nothing, to subtract); WORKLOAD is decimal, non_decimal or refused.
#include <arpa/inet.h>
#include <zintu/net.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "byte_scan_floor.hpp"
#include "workloads.hpp"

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
  if (argc < 3) {
    std::fprintf(stderr, "usage: count_calls READER WORKLOAD [PASSES]\n");
    return 2;
  }
  const char *reader = argv[1];
  const char *workload = argv[2];
  const long passes = argc > 3 ? std::atol(argv[3]) : 1;

  unsigned (*read)(const char *) = nullptr;
  if (std::strcmp(reader, "zintu") == 0) {
    read = [](const char *t) -> unsigned {
      struct in_addr a;
      return static_cast<unsigned>(zintu_net_aton(t, &a));
    };
  } else if (std::strcmp(reader, "inet_pton") == 0) {
    read = [](const char *t) -> unsigned {
      struct in_addr a;
      return static_cast<unsigned>(inet_pton(AF_INET, t, &a));
    };
  } else if (std::strcmp(reader, "floor") == 0) {
    read = zintu::bench::byte_scan_floor;
  } else if (std::strcmp(reader, "none") == 0) {
    read = read_none;
  } else {
    std::fprintf(stderr, "count_calls: unknown reader %s\n", reader);
    return 2;
  }

  const zintu::bench::Workload *w = nullptr;
  if (std::strcmp(workload, "decimal") == 0) {
    w = &zintu::bench::decimal();
  } else if (std::strcmp(workload, "non_decimal") == 0) {
    w = &zintu::bench::non_decimal();
  } else if (std::strcmp(workload, "refused") == 0) {
    w = &zintu::bench::refused();
  } else {
    std::fprintf(stderr, "count_calls: unknown workload %s\n", workload);
    return 2;
  }
  const unsigned sink = read_with(read, *w, passes);
  std::printf("%s %s: %zu calls (%u)\n", reader, workload,
              w->texts().size() * static_cast<std::size_t>(passes), sink);
  return 0;
}
