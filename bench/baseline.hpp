// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// A second build of the library, timed beside the linked one in the same
// run, so that a change is judged against the library as it was (its path
// in ZINTU_BENCH_BASELINE; bench/baseline.sh builds one at a revision).
// Both export the same symbol, so the baseline is never linked: it is
// loaded with dlopen, RTLD_LOCAL so nothing else binds to it, and its
// routine taken with dlsym on its own handle. The library calls no routine
// of its own through the symbol table, so RTLD_DEEPBIND is not needed.
#ifndef ZINTU_BENCH_BASELINE_HPP
#define ZINTU_BENCH_BASELINE_HPP

#include <arpa/inet.h>
#include <dlfcn.h>
#include <zintu/net.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zintu::bench {

using NetAton = int (*)(const char *, struct in_addr *);

// The baseline's zintu_net_aton, or null when none was given.
inline NetAton baseline_net_aton = nullptr;

// The baseline called as the linked library is, by a direct call to a stub
// that jumps through a pointer, as the PLT does. Called through the pointer
// itself, the same library takes about 100 ns more cold, as the processor
// fetches its code later.
__attribute__((noinline)) inline int baseline_call(const char *text, struct in_addr *dst) {
  return baseline_net_aton(text, dst);
}

// Loads the baseline named by ZINTU_BENCH_BASELINE, if any, before any
// reader is listed; a baseline that is given but cannot be used ends the
// program, as a run without it would be misread as a comparison.
inline void load_baseline(const char *program) {
  const char *path = std::getenv("ZINTU_BENCH_BASELINE");
  if (path == nullptr || *path == '\0') {
    return;
  }
  const auto fail = [&](const char *why, const char *detail) {
    std::fprintf(stderr, "%s: baseline %s: %s%s%s\n", program, path, why, detail ? ": " : "",
                 detail ? detail : "");
    std::exit(2);
  };
  // A path with no slash would be looked up by SONAME and could be the
  // linked library itself.
  if (std::strchr(path, '/') == nullptr) {
    fail("give a path (with a '/')", nullptr);
  }
  void *handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    fail("cannot load", dlerror());
  }
  void *symbol = dlsym(handle, "zintu_net_aton");
  if (symbol == nullptr) {
    fail("has no zintu_net_aton", dlerror());
  }
  // dlsym on the handle looks in the baseline and what it depends on, so
  // the routine is the baseline's own, unless the file is the linked
  // library, which the loader gives back for its own file.
  Dl_info found{};
  Dl_info linked{};
  if (dladdr(symbol, &found) == 0 ||
      dladdr(reinterpret_cast<void *>(&zintu_net_aton), &linked) == 0) {
    fail("cannot tell where its zintu_net_aton lies", nullptr);
  }
  if (found.dli_fbase == linked.dli_fbase) {
    fail("is the library this program is linked to; build another copy (bench/baseline.sh)",
         linked.dli_fname);
  }
  baseline_net_aton = reinterpret_cast<NetAton>(symbol);
}

} // namespace zintu::bench

#endif
